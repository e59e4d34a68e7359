/*
 * Checks which resource paths IsSafeResourcePath accepts and which it refuses, one list for each.
 */
#include "engine/resources/resource_path.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

TEST(ResourcePath, AcceptsPathsInsideTheRoot) {
    // Dots are refused only as a whole segment: "..a" and "a.." pass, ".." does not.
    for (const std::string path : {"Data/3", "ObjCreateLevel/QuadMap", "Scriptable/Data Shape/L",
                                   "settings", "a.b/c..d", "..a", "a..", ".hidden", "a/b/c/d"})
        EXPECT_TRUE(IsSafeResourcePath(path)) << path;
}

TEST(ResourcePath, RefusesPathsThatCouldLeaveTheRoot) {
    // The explicit lengths keep the NUL bytes, which would otherwise end the string.
    for (const std::string& path : std::vector<std::string>{
             "", "/etc/passwd", "../x", "a/../../b", "..", "a/..", "./x", "a/./b", ".", "a\\b",
             "..\\x", "a//b", "a/", "/", "//x", std::string("a\0b", 3), std::string("\0", 1)})
        EXPECT_FALSE(IsSafeResourcePath(path)) << path;
}

}  // namespace
}  // namespace engine

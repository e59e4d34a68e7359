/*
 * Pins how a renderer string picks a kind of antialiasing and how the names used in the settings
 * turn into the same enum. Both are plain value checks on free functions, with no engine or
 * graphics context set up.
 */
#include "app/platform/antialiasing.h"

#include <gtest/gtest.h>

namespace cupslide {
namespace {

TEST(AntialiasingTest, SoftwareRasterisersGetEdgeSmoothingAndGpusMultisampling) {
    struct Case {
        const char* renderer;
        Antialiasing expected;
    };
    // Two of these strings hold "LLVM" yet expect different results, so a match on that word alone
    // would put the Radeon on edge smoothing.
    for (const Case& c : {Case{"llvmpipe (LLVM 15.0.6, 256 bits)", Antialiasing::EdgeSmooth},
                          Case{"softpipe", Antialiasing::EdgeSmooth},
                          Case{"Google SwiftShader", Antialiasing::EdgeSmooth},
                          Case{"WebKit WebGL", Antialiasing::EdgeSmooth},
                          Case{"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", Antialiasing::Multisample},
                          Case{"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)", Antialiasing::Multisample},
                          Case{"", Antialiasing::Multisample}})
        EXPECT_EQ(AntialiasingFor(c.renderer), c.expected) << c.renderer;
}

TEST(AntialiasingTest, SettingNamesParseAndOthersAreRefused) {
    Antialiasing a = Antialiasing::Auto;
    EXPECT_TRUE(ParseAntialiasing("msaa", a));
    EXPECT_EQ(a, Antialiasing::Multisample);
    EXPECT_TRUE(ParseAntialiasing("smooth", a));
    EXPECT_EQ(a, Antialiasing::EdgeSmooth);
    EXPECT_TRUE(ParseAntialiasing("auto", a));
    EXPECT_EQ(a, Antialiasing::Auto);
    // Names match by case: "msaa" parsed above, "MSAA" does not.
    EXPECT_FALSE(ParseAntialiasing("MSAA", a));
    EXPECT_FALSE(ParseAntialiasing("", a));
    EXPECT_EQ(a, Antialiasing::Auto) << "a refused name leaves the value alone";
}

}  // namespace
}  // namespace cupslide

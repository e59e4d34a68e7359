/*
 * Checks a resource path by its text alone, one segment at a time.
 */
#include "engine/resources/resource_path.h"

namespace engine {

bool IsSafeResourcePath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    if (path.find('\\') != std::string_view::npos) return false;
    if (path.find('\0') != std::string_view::npos) return false;
    while (true) {
        const auto slash = path.find('/');
        const auto segment = path.substr(0, slash);
        // A doubled or trailing slash leaves an empty segment, so "a//b" and "a/" are both refused
        // here.
        if (segment.empty() || segment == "." || segment == "..") return false;
        if (slash == std::string_view::npos) return true;
        path.remove_prefix(slash + 1);
    }
}

}  // namespace engine

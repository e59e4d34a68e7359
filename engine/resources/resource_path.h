#pragma once

#include <string_view>

namespace engine {

// True when `path` can only name something inside the resource root: relative, '/'-separated,
// no empty, "." or ".." segments, no backslashes and no NUL bytes. Resource paths come from
// data (level files, templates), so anything else is refused before the file system is touched.
bool IsSafeResourcePath(std::string_view path);

}  // namespace engine

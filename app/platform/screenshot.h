#pragma once

#include <string>

namespace cupslide {

// Writes what the current OpenGL framebuffer shows (width x height pixels from the bottom
// left) to `file` as a PNG. False after an error line when it cannot be written.
bool WriteScreenshot(const std::string& file, int width, int height);

}  // namespace cupslide

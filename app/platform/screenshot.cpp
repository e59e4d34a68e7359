/*
 * Reads the framebuffer back as tightly packed RGB, turns the rows over and hands them to
 * stb_image_write, whose implementation is compiled into this translation unit.
 */
#include "app/platform/screenshot.h"

#include <algorithm>
#include <vector>

#include "app/platform/gl_api.h"
#include "engine/core/log.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace cupslide {

bool WriteScreenshot(const std::string& file, int width, int height) {
    if (width <= 0 || height <= 0) return false;
    const std::size_t row = static_cast<std::size_t>(width) * 3;
    std::vector<unsigned char> pixels(row * static_cast<std::size_t>(height));
    // OpenGL pads rows to 4 bytes by default: at width 5 a row has 15 bytes, and padding it to 16
    // would overrun the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    // OpenGL's rows start at the bottom, a PNG's at the top.
    std::vector<unsigned char> flipped(pixels.size());
    // With height 3, output row 0 takes read row 2, row 1 stays, and row 2 takes row 0.
    for (int y = 0; y < height; ++y)
        std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(row * (height - 1 - y)), row,
                    flipped.begin() + static_cast<std::ptrdiff_t>(row * y));
    if (!stbi_write_png(file.c_str(), width, height, 3, flipped.data(), static_cast<int>(row))) {
        engine::Debug::LogError("cupslide: the screenshot " + file + " cannot be written");
        return false;
    }
    engine::Debug::Log("cupslide: screenshot " + file + " (" + std::to_string(width) + " x " +
                       std::to_string(height) + ")");
    return true;
}

}  // namespace cupslide

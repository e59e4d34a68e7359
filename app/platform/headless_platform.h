#pragma once

#include "app/platform/platform.h"

namespace cupslide {

// The platform of a run without a window: no input of its own, a frame of a fixed size that
// is never drawn, and every frame stepped exactly 1/60 s.
class HeadlessPlatform final : public Platform {
  public:
    HeadlessPlatform(int width, int height) : width_(width), height_(height) {}

    bool PollInput() override { return true; }
    int width() const override { return width_; }
    int height() const override { return height_; }
    bool realTime() const override { return false; }
    void Draw() override {}
    bool WriteScreenshot(const std::string& file) override;
    void Present() override {}

  private:
    int width_, height_;
};

}  // namespace cupslide

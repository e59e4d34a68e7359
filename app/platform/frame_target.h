#pragma once

#include <epoxy/gl.h>

#include "app/platform/antialiasing.h"
#include "app/platform/gl_program.h"

namespace cupslide {

// Where a frame is drawn before it reaches the window: a 4× multisampled framebuffer resolved
// into the window, or a plain one passed through the edge-smoothing shader. Both exist on
// OpenGL 3.3 and OpenGL ES 3.0 alike.
class FrameTarget {
  public:
    // Needs a current context; Auto is resolved here from the context's renderer.
    explicit FrameTarget(Antialiasing mode);
    ~FrameTarget();
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;

    // Binds the target at the window's drawable size (made anew when the size changes).
    void Begin(int width, int height);
    // Puts the frame into the window's framebuffer, which is bound afterwards.
    void End();
    Antialiasing mode() const { return mode_; }

  private:
    void Make(int width, int height);
    void Free();

    Antialiasing mode_;
    GlProgram smooth_;
    GLuint framebuffer_ = 0, color_ = 0, depth_ = 0, emptyVao_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace cupslide

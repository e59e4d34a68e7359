#pragma once

#include "app/platform/gl_api.h"
#include "app/platform/antialiasing.h"
#include "app/platform/gl_program.h"
#include "app/platform/pixel_rect.h"

namespace cupslide {

// Where a frame is drawn and how its edges are smoothed. With multisampling the frame is drawn
// into a 4× multisampled framebuffer and resolved into the window at End. With edge smoothing
// it is drawn straight into the window, and after the scene (before the user interface) the
// part of the picture the scene covers is copied out and drawn back through the smoothing
// shader: the flat background around the board is never touched. Both exist on OpenGL 3.3 and
// OpenGL ES 3.0 alike.
class FrameTarget {
  public:
    // Needs a current context; Auto is resolved here from the context's renderer.
    explicit FrameTarget(Antialiasing mode);
    ~FrameTarget();
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;

    // Binds where the frame is drawn, at the window's drawable size.
    void Begin(int width, int height);
    // The scene is drawn, covering `covered`: smooths its edges there (edge smoothing only).
    void SceneDrawn(const PixelRect& covered);
    // Puts the frame into the window's framebuffer, which is bound afterwards.
    void End();
    Antialiasing mode() const { return mode_; }

  private:
    void Make(int width, int height);
    void Free();

    Antialiasing mode_;
    GlProgram smooth_;
    // Multisampling: the framebuffer and its two renderbuffers. Edge smoothing: the copy of
    // the scene's part of the picture in `color_` (a texture), no framebuffer.
    GLuint framebuffer_ = 0, color_ = 0, depth_ = 0, emptyVao_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace cupslide

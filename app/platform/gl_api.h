#pragma once

// The OpenGL functions the renderer calls: OpenGL 3.3 core through libepoxy on the desktop,
// OpenGL ES 3.0 (WebGL 2) in the browser. Code that differs between the two asks
// CUPSLIDE_GLES.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#define CUPSLIDE_GLES 1
#else
#include <epoxy/gl.h>
#define CUPSLIDE_GLES 0
#endif

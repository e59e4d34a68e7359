#pragma once

#include <string>

#include "app/platform/gl_api.h"

namespace cupslide {

// A linked GLSL program made of one vertex and one fragment shader.
//
// Sources written without a #version line are given the first lines that fit the context:
// "#version 330 core" on desktop OpenGL, "#version 300 es" and default precisions on OpenGL ES
// (WebGL2), so one source serves both. Sources that name their version keep it.
class GlProgram {
  public:
    // Throws std::runtime_error with the compiler's log when a stage does not compile or link.
    GlProgram(const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const { glUseProgram(id_); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

  private:
    GLuint id_ = 0;
};

}  // namespace cupslide

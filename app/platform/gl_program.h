#pragma once

#include <epoxy/gl.h>

#include <string>

namespace cupslide {

// A linked GLSL program made of one vertex and one fragment shader.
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

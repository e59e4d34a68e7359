/*
 * Builds a shader program from two sources: each goes through Compile, which puts the lines from
 * Prelude before it, and the constructor links the results. A failure at any step deletes what was
 * created so far and throws with the driver's log, so a constructed object holds a linked program.
 */
#include "app/platform/gl_program.h"

#include <stdexcept>
#include <string_view>

namespace cupslide {
namespace {

const char* Prelude(const char* source) {
    // An empty string keeps the two-part source in Compile valid without adding a line before
    // #version, which has to come first.
    if (std::string_view(source).starts_with("#version")) return "";
#if CUPSLIDE_GLES
    constexpr bool es = true;  // the browser's WebGL 2
#else
    // Asked once, at the first source without a version line, so a context must be current by
    // then.
    static const bool es = !epoxy_is_desktop_gl();
#endif
    return es ? "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n"
              : "#version 330 core\n";
}

GLuint Compile(GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    const char* parts[] = {Prelude(source), source};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glDeleteShader(shader);
    throw std::runtime_error(std::string("shader does not compile: ") + log);
}

}  // namespace

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fs = 0;
    // The destructor does not run for a constructor that throws, so the vertex shader is deleted
    // here.
    try {
        fs = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        glDeleteShader(vs);
        throw;
    }
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    glLinkProgram(id_);
    // Attached shaders are only marked for deletion; they go when the program does.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (ok == GL_TRUE) return;
    char log[2048] = {};
    glGetProgramInfoLog(id_, sizeof log, nullptr, log);
    glDeleteProgram(id_);
    throw std::runtime_error(std::string("shader program does not link: ") + log);
}

GlProgram::~GlProgram() {
    glDeleteProgram(id_);
}

}  // namespace cupslide

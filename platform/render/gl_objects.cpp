/*
 * Creates textures, vertex attributes and shader programs, and turns a failed shader build into a
 * GraphicsError that carries the driver's log. The uniform setters write to the program in use, so
 * Use must come before Set.
 */
#include "platform/render/gl_objects.h"

#include "platform/render/gl_context.h"

#include <string>

namespace Platform {
namespace {

// The version must come first in a shader, so this goes before each source. Line numbers in a
// driver's log therefore count these two lines as well.
constexpr std::string_view PREAMBLE = "#version 300 es\nprecision highp float;\n";

void AttachShader(GLuint program, GLenum stage, std::string_view source) {
    const std::string whole = std::string(PREAMBLE).append(source);
    const char* text = whole.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);

    // The shader lives on until its program goes.
    glDeleteShader(shader);
    GLint isCompiled = GL_FALSE;
    // Still valid after the deletion above, since the attached shader is merely marked for it.
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (isCompiled) return;
    char log[1024] = "";
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    throw GraphicsError(std::string("The graphics driver could not compile a shader: ") + log);
}

} // namespace

GlTexture CreateTexture(Vector2Int size, GLenum format) {
    GlTexture texture;
    glBindTexture(GL_TEXTURE_2D, texture);
    // This storage is fixed in size and format, so pixels can be replaced but the texture cannot
    // be resized. GL refuses a size of zero, hence at least 1 by 1.
    glTexStorage2D(GL_TEXTURE_2D, 1, format, std::max(size.x, 1), std::max(size.y, 1));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

// Stride and offset are in bytes. GL takes the offset as a pointer but reads it as a position in
// the bound buffer, and records the setup in the bound vertex array.
void SetAttribute(GLuint location, int floats, size_t stride, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, GLsizei(stride),
                          reinterpret_cast<const void*>(offset));
}

GlProgram::GlProgram(std::string_view vertexSource, std::string_view fragmentSource)
    : name(glCreateProgram()) {
    AttachShader(name, GL_VERTEX_SHADER, vertexSource);
    AttachShader(name, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(name);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &isLinked);
    if (isLinked) return;
    char log[1024] = "";
    glGetProgramInfoLog(name, sizeof log, nullptr, log);
    throw GraphicsError(std::string("The graphics driver could not link a shader: ") + log);
}

void GlProgram::Set(const char* uniform, Vector2 value) const {
    // A name that the linked program does not use gives location -1, which GL silently ignores.
    glUniform2f(glGetUniformLocation(name, uniform), value.x, value.y);
}

void GlProgram::Set(const char* uniform, Vector3 value) const {
    glUniform3f(glGetUniformLocation(name, uniform), value.x, value.y, value.z);
}

void GlProgram::Set(const char* uniform, const Matrix4& value) const {
    // The matrix is already stored column by column, as GL expects, so it is not transposed.
    glUniformMatrix4fv(glGetUniformLocation(name, uniform), 1, GL_FALSE, &value[0][0]);
}

} // namespace Platform

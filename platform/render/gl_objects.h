#pragma once

#include "platform/core/math.h"

#include <GLES3/gl3.h>

#include <span>
#include <string_view>
#include <utility>

namespace Platform {

/// Owns the name of one GL object.
template <auto Generate, auto Delete>
class GlObject {
public:
    GlObject() { Generate(1, &name); }
    GlObject(GlObject&& other) noexcept : name(std::exchange(other.name, 0)) {}
    ~GlObject() { Delete(1, &name); }

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

/// A filtered, clamped texture whose pixels are not yet set. It is left bound.
GlTexture CreateTexture(Vector2Int size, GLenum format = GL_RGBA8);

/// Binds the buffer and replaces what it holds.
template <class T>
void Upload(GLenum target, GLuint buffer, std::span<const T> items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, GLsizeiptr(items.size_bytes()), items.data(), usage);
}

/// Feeds an attribute with floats from the bound array buffer.
void SetAttribute(GLuint location, int floats, size_t stride, size_t offset);

/// Everything is blended with its colour already multiplied by its alpha.
constexpr Color Premultiplied(Color color) {
    return {color.r * color.a, color.g * color.a, color.b * color.a, color.a};
}

class GlProgram {
public:
    /// The sources come without version and precision lines. Throws a `GraphicsError` if they fail to build.
    GlProgram(std::string_view vertexSource, std::string_view fragmentSource);
    GlProgram(const GlProgram&) = delete;
    ~GlProgram() { glDeleteProgram(name); }

    void Use() const { glUseProgram(name); }

    /// These set a uniform of the program in use.
    void Set(const char* uniform, Vector2 value) const;
    void Set(const char* uniform, Vector3 value) const;
    void Set(const char* uniform, const Matrix4& value) const;

private:
    GLuint name;
};

} // namespace Platform

/*
 * Makes the GL copy of a texture and refills it when the texture's version has moved on. Of finds
 * or creates the copy, compares versions and uploads; a render target is also cleared once when
 * its copy is made.
 */
#include "platform/render/device_texture.h"

#include "platform/render/picture.h"

#include <cstring>

namespace Platform {
namespace {

void UploadPixels(const Texture& texture) {
    const Vector2Int size = texture.Size();
    if (texture.GetFormat() == Texture::Format::DistanceField) {
        // Rows are packed bytes. With the default alignment of 4, a row 5 pixels wide would be
        // read as 8 bytes.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RED, GL_UNSIGNED_BYTE,
                        texture.Pixels().data());
        return;
    }
    // Multiplies a copy, because doing it in the texture's own pixels would darken them again at
    // the next upload.
    Picture picture(size);
    std::memcpy(picture.pixels.data(), texture.Pixels().data(), texture.Pixels().size());
    picture.Premultiply();
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
}

} // namespace

DeviceTexture::DeviceTexture(const Texture& texture)
    : name(CreateTexture(texture.Size(),
                         texture.GetFormat() == Texture::Format::DistanceField ? GL_R8 : GL_RGBA8)) {
    if (texture.GetFormat() != Texture::Format::RenderTarget) return;

    // It may be shown before any camera has drawn into it, and in the middle of another target's pass.
    GLint inUse = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &inUse);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(inUse));
}

DeviceTexture& DeviceTexture::Of(const Texture& texture, GlContext& context) {
    auto& copy = context.CopyIn<DeviceTexture>(texture.deviceCopy, texture);
    // Comparing also records the new version, so unchanged pixels are not sent again. Without an
    // upload nothing is bound here, so callers must bind the texture themselves.
    if (std::exchange(copy.version, texture.Version()) != texture.Version() && !texture.Pixels().empty()) {
        glBindTexture(GL_TEXTURE_2D, copy.name);
        UploadPixels(texture);
    }
    return copy;
}

} // namespace Platform

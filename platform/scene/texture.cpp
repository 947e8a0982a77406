/*
 * Stores a texture's pixels row by row as bytes and converts single pixels between bytes and float
 * colours.
 */
#include "platform/scene/texture.h"

namespace Platform {

Texture::Texture(Vector2Int size, Format format) : size(size), format(format) {
    // A render target gets an empty buffer. A 4 by 2 texture takes 32 bytes as Rgba and 8 as a
    // distance field.
    const size_t bytesPerPixel = format == Format::Rgba ? 4 : format == Format::DistanceField ? 1 : 0;
    pixels.resize(size_t(size.x) * size_t(size.y) * bytesPerPixel);
}

void Texture::SetPixel(int x, int y, Color color) {
    if (!Holds(x, y)) return;
    // In a texture 8 wide, the pixel at x 1, y 2 has index 17 and starts at byte 68.
    uint8_t* channel = &pixels[size_t(y * size.x + x) * 4];
    for (const float value : {color.r, color.g, color.b, color.a})
        *channel++ = static_cast<uint8_t>(RoundToInt(Clamp01(value) * 255));
}

Color Texture::GetPixel(int x, int y) const {
    if (!Holds(x, y)) return Color::Clear();
    const uint8_t* pixel = &pixels[size_t(y * size.x + x) * 4];
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

bool Texture::Holds(int x, int y) const {
    // The format is tested too, because the callers index four bytes a pixel.
    return format == Format::Rgba && x >= 0 && y >= 0 && x < size.x && y < size.y;
}

} // namespace Platform

#pragma once

#include "platform/core/math.h"

#include <memory>
#include <span>
#include <vector>

namespace Platform {

/// What the render device keeps for a texture, sprite or mesh. It goes when that does.
class DeviceCopy {
public:
    virtual ~DeviceCopy() = default;
};

/// Pixels that the game fills in or renders into. Row 0 is the bottom one; the edges are clamped.
class Texture {
public:
    enum class Format {
        Rgba,          ///< Four bytes a pixel, straight alpha.
        DistanceField, ///< One byte a pixel: 128 on a glyph's edge, more inside.
        RenderTarget,  ///< Drawn by a camera, with a depth buffer; it has no pixels here.
    };

    Texture(Vector2Int size, Format format = Format::Rgba);

    Vector2Int Size() const { return size; }
    Format GetFormat() const { return format; }
    std::span<uint8_t> Pixels() { return pixels; }
    std::span<const uint8_t> Pixels() const { return pixels; }

    /// For `Rgba` only. A pixel outside the texture is skipped, and reads as clear.
    void SetPixel(int x, int y, Color color);
    Color GetPixel(int x, int y) const;

    /// Makes the changes since the last call visible.
    void Apply() { ++version; }
    unsigned Version() const { return version; }

    mutable std::unique_ptr<DeviceCopy> deviceCopy;

private:
    bool Holds(int x, int y) const;

    Vector2Int size;
    Format format;
    std::vector<uint8_t> pixels;
    unsigned version = 1;
};

} // namespace Platform

#pragma once

#include "platform/core/math.h"

#include <array>
#include <string>
#include <vector>

namespace Platform {

struct Sprite;

/// Pixels in memory, from the bottom row up.
struct Picture {
    using Pixel = std::array<uint8_t, 4>; ///< Red, green, blue, alpha.

    explicit Picture(Vector2Int size) : size(size), pixels(size_t(size.x) * size_t(size.y)) {}

    Vector2Int size;
    std::vector<Pixel> pixels;

    /// The sprite at `scale` pixels to its unit, with straight alpha. Throws a `DataError` for a bad file.
    static Picture Rasterise(const Sprite& sprite, float scale);

    /// The same, drawn in that many bands of rows at once, one thread each: the same pixels, sooner.
    /// `Rasterise` picks the count by the picture's size.
    static Picture Rasterise(const Sprite& sprite, float scale, int bands);

    Pixel& At(int x, int y) { return pixels.at(size_t(y * size.x + x)); }
    const Pixel& At(int x, int y) const { return pixels.at(size_t(y * size.x + x)); }
    Color ColorAt(Vector2Int point) const;

    void Premultiply();

    /// Copies `source` in with its bottom left at `corner`; it must fit.
    void Paste(const Picture& source, Vector2Int corner);

    /// One pixel larger all round, the edges repeated, so that filtering picks up nothing from outside.
    Picture WithBorder() const;

    /// Throws when the file cannot be written.
    void SavePng(const std::string& path) const;
};

} // namespace Platform

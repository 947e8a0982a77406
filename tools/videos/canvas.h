#pragma once

// A small software painter for the promotional videos: soft-edged shapes on a floating-point picture.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace Videos {

struct Rgb {
    float r = 0, g = 0, b = 0;
};

inline Rgb Hex(uint32_t code) {
    return {((code >> 16) & 255) / 255.0f, ((code >> 8) & 255) / 255.0f, (code & 255) / 255.0f};
}

inline Rgb Mix(Rgb a, Rgb b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

/// Top row first, as the encoder takes it. Coordinates are pixels from the top left.
class Canvas {
public:
    Canvas(int width, int height)
        : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

    int Width() const { return width; }
    int Height() const { return height; }

    void VerticalGradient(Rgb top, Rgb bottom);

    /// Coverage of a signed distance: inside below 0, with a one-pixel soft edge.
    template <class Distance>
    void Fill(float left, float top, float right, float bottom, Rgb color, float alpha, Distance distance) {
        const int x0 = std::max(0, static_cast<int>(std::floor(left)) - 1);
        const int y0 = std::max(0, static_cast<int>(std::floor(top)) - 1);
        const int x1 = std::min(width - 1, static_cast<int>(std::ceil(right)) + 1);
        const int y1 = std::min(height - 1, static_cast<int>(std::ceil(bottom)) + 1);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const float cover = std::clamp(0.5f - distance(x + 0.5f, y + 0.5f), 0.0f, 1.0f) * alpha;
                if (cover > 0) Blend(x, y, color, cover);
            }
    }

    void Circle(float cx, float cy, float radius, Rgb color, float alpha = 1);
    void Ellipse(float cx, float cy, float rx, float ry, Rgb color, float alpha = 1);
    void RoundedRect(float cx, float cy, float halfWidth, float halfHeight, float radius, Rgb color,
                     float alpha = 1);
    /// A quadrilateral, corners in order around it.
    void Quad(const float (&xs)[4], const float (&ys)[4], Rgb color, float alpha = 1);
    void Line(float x0, float y0, float x1, float y1, float thickness, Rgb color, float alpha = 1);

    /// Eight bits a channel, three channels, top row first.
    std::vector<uint8_t> ToRgb24() const;

private:
    void Blend(int x, int y, Rgb color, float cover) {
        Rgb& pixel = pixels[static_cast<size_t>(y) * width + x];
        pixel = Mix(pixel, color, cover);
    }

    int width;
    int height;
    std::vector<Rgb> pixels;
};

} // namespace Videos

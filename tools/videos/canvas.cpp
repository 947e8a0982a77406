/*
 * Paints shapes by handing Fill a bounding box and a function for the signed distance to the
 * outline, negative inside. Distances are in pixels, because Fill softens the edge over one pixel.
 * Shapes blend over what is already there, so the order of calls decides what lies on top.
 */
#include "canvas.h"

#include <algorithm>
#include <cstddef>

namespace Videos {

void Canvas::VerticalGradient(Rgb top, Rgb bottom) {
    for (int y = 0; y < height; ++y) {
        // Dividing by `height - 1` makes the last row exactly `bottom`.
        const Rgb row = Mix(top, bottom, static_cast<float>(y) / static_cast<float>(height - 1));
        std::fill_n(pixels.begin() + static_cast<std::ptrdiff_t>(y) * width, width, row);
    }
}

void Canvas::Circle(float cx, float cy, float radius, Rgb color, float alpha) {
    Fill(cx - radius, cy - radius, cx + radius, cy + radius, color, alpha,
         [&](float x, float y) { return std::hypot(x - cx, y - cy) - radius; });
}

void Canvas::Ellipse(float cx, float cy, float rx, float ry, Rgb color, float alpha) {
    // Turns the relative distance into approximate pixels. It is exact at the tips of the short
    // axis and too small along the long one: with radii 14 and 7, a point one pixel past the long
    // tip measures 0.5, so that edge is softer.
    const float scale = std::min(rx, ry);
    Fill(cx - rx, cy - ry, cx + rx, cy + ry, color, alpha,
         [&](float x, float y) { return (std::hypot((x - cx) / rx, (y - cy) / ry) - 1) * scale; });
}

void Canvas::RoundedRect(float cx, float cy, float halfWidth, float halfHeight, float radius, Rgb color,
                         float alpha) {
    Fill(cx - halfWidth, cy - halfHeight, cx + halfWidth, cy + halfHeight, color, alpha,
         [&](float x, float y) {
             // `qx` and `qy` are measured from a rectangle shrunk by `radius`. Beyond its corner
             // the distance is round; elsewhere the larger of the two decides.
             const float qx = std::abs(x - cx) - halfWidth + radius;
             const float qy = std::abs(y - cy) - halfHeight + radius;
             return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) -
                    radius;
         });
}

void Canvas::Quad(const float (&xs)[4], const float (&ys)[4], Rgb color, float alpha) {
    const float left = *std::min_element(xs, xs + 4), right = *std::max_element(xs, xs + 4);
    const float top = *std::min_element(ys, ys + 4), bottom = *std::max_element(ys, ys + 4);
    // Signed area tells the winding, so that "inside" is the same side of every edge.
    float area = 0;
    for (int i = 0; i < 4; ++i) area += xs[i] * ys[(i + 1) % 4] - xs[(i + 1) % 4] * ys[i];
    const float winding = area > 0 ? 1.0f : -1.0f;
    Fill(left, top, right, bottom, color, alpha, [&](float x, float y) {
        float distance = -1e9f;
        for (int i = 0; i < 4; ++i) {
            const float ex = xs[(i + 1) % 4] - xs[i], ey = ys[(i + 1) % 4] - ys[i];
            const float length = std::hypot(ex, ey);
            // Two corners that coincide make an edge without direction, which would divide by zero
            // below.
            if (length <= 0) continue;
            // The farthest edge decides, so a point is inside when it lies behind all edges. This
            // holds for convex shapes.
            distance = std::max(distance, winding * ((x - xs[i]) * ey - (y - ys[i]) * ex) / length);
        }
        return distance;
    });
}

void Canvas::Line(float x0, float y0, float x1, float y1, float thickness, Rgb color, float alpha) {
    const float half = thickness / 2;
    Fill(std::min(x0, x1) - half, std::min(y0, y1) - half, std::max(x0, x1) + half, std::max(y0, y1) + half,
         color, alpha, [&](float x, float y) {
             const float dx = x1 - x0, dy = y1 - y0;
             // The nearest point on the segment, as a share of its length. Clamping rounds the
             // ends, and the tiny addend lets a line of no length come out as a dot.
             const float along =
                 std::clamp(((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy + 1e-6f), 0.0f, 1.0f);
             return std::hypot(x - x0 - along * dx, y - y0 - along * dy) - half;
         });
}

std::vector<uint8_t> Canvas::ToRgb24() const {
    std::vector<uint8_t> bytes(pixels.size() * 3);
    auto channel = [](float value) {
        // Clamped first, since a value outside 0 to 255 would wrap around in a byte.
        return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
    };
    for (size_t i = 0; i < pixels.size(); ++i) {
        bytes[i * 3] = channel(pixels[i].r);
        bytes[i * 3 + 1] = channel(pixels[i].g);
        bytes[i * 3 + 2] = channel(pixels[i].b);
    }
    return bytes;
}

} // namespace Videos

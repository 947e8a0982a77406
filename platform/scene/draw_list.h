#pragma once

#include "platform/core/math.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace Platform {

struct Sprite;
class Texture;

/// A flat, textured four-sided piece of an image or a text. With neither sprite nor texture it is plain.
struct Quad {
    /// Bottom left, bottom right, top right, top left, in the owner's local space.
    std::array<Vector2, 4> corners;

    /// For each corner, 0..1 across the sprite or the texture, from its bottom left.
    std::array<Vector2, 4> uvs;
    Color color;
    const Sprite* sprite = nullptr;
    const Texture* texture = nullptr;

    /// For a distance field: the value, 0..1, at which the shape ends. Less than a half makes it fatter,
    /// which is how outlines are drawn.
    float edge = 0.5f;

    static std::array<Vector2, 4> CornersOf(const Rect& rect) {
        return {rect.Min(), Vector2(rect.Max().x, rect.y), rect.Max(), Vector2(rect.x, rect.Max().y)};
    }
};

/// One graphic as it is drawn this frame. The quads belong to the graphic.
struct DrawItem {
    Matrix4 localToWorld;
    std::span<const Quad> quads;
    Color tint;               ///< Multiplies every quad's colour.
    std::optional<Rect> clip; ///< In screen pixels; for overlay items only.
    int sortingOrder = 0;     ///< Of its canvas; sorts world items among sprites and particles.
};

/// Everything the canvases show in one frame, each list from back to front.
struct DrawList {
    /// Seen by the cameras, after the solid objects.
    std::vector<DrawItem> world;

    /// Over everything else; their world space is the screen, in pixels.
    std::vector<DrawItem> overlay;
};

} // namespace Platform

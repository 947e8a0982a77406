#include "framework/ui/texture_extensions.h"

namespace Corvane {
inline namespace TextureExtensions {

void DrawLine(Texture& texture, Vector2 p1, Vector2 p2, Color col) {
    const Vector2Int last = p2;
    const float length = glm::distance(p1, p2);
    Vector2Int pixel = p1;
    for (int step = 0; pixel != last; ++step) {
        // The last step takes the end as given, since blending may round it into the pixel before.
        const float t = float(step) / length;
        pixel = t < 1 ? Vector2Int(Lerp(p1, p2, t)) : last;
        texture.SetPixel(pixel.x, pixel.y, col);
    }
}

void DrawBigDot(Texture& texture, int x, int y, int radius, Color color) {
    const int half = radius / 2;
    for (int row = y - half; row < y + half; ++row)
        for (int column = x - half; column < x + half; ++column) texture.SetPixel(column, row, color);
}

} // namespace TextureExtensions
} // namespace Corvane

#pragma once

#include "framework/common.h"
#include "platform/scene/texture.h"

namespace Corvane {

/// The caller applies the texture once it has finished drawing.
inline namespace TextureExtensions {

/// Draws nothing when both ends lie in one pixel.
void DrawLine(Texture& texture, Vector2 p1, Vector2 p2, Color col);

/// A square whose side is `radius` rounded down to an even number.
void DrawBigDot(Texture& texture, int x, int y, int radius, Color color);

} // namespace TextureExtensions
} // namespace Corvane

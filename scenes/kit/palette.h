#pragma once

#include "framework/common.h"

/// What an editor would have authored: the scenes, the pages' layouts and the object templates.
namespace Scenes {

using namespace Pellio;

/// The one palette of every page. The sprites are drawn in the same colours.
namespace Palette {
constexpr Color INK = Color::Hex(0x2B2350);
constexpr Color CREAM = Color::Hex(0xFFF6E0);
constexpr Color SKY = Color::Hex(0x3399FF);
constexpr Color GRASS = Color::Hex(0xA2DE74);
constexpr Color GOLD = Color::Hex(0xFFC421);
} // namespace Palette

} // namespace Scenes

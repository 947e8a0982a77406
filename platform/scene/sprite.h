#pragma once

#include "platform/core/math.h"
#include "platform/scene/texture.h"

#include <memory>
#include <string>
#include <string_view>

namespace Platform {

/// A vector picture from data/sprites, which the render device rasterises at the screen's scale. Sprites
/// last as long as the launch and are passed around as `const Sprite*`.
struct Sprite {
    /// How large a sprite is in the world: this many of its units to one of the world's.
    static constexpr float PIXELS_PER_UNIT = 100;

    std::string name; ///< Its path without the extension: "icons/coin".
    std::string svg;
    Vector2 size;  ///< In UI units.
    Insets border; ///< The margins that do not stretch when it is sliced.
    mutable std::unique_ptr<DeviceCopy> deviceCopy;

    /// Throws a `DataError` for a missing or malformed file.
    static const Sprite* Load(std::string_view name);

    /// Null when there is no such file.
    static const Sprite* Find(std::string_view name);

    /// An attribute of the picture's root element; empty when it has none of that name.
    std::string_view Attribute(std::string_view attribute) const;
};

} // namespace Platform

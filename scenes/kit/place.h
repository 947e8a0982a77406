#pragma once

#include "platform/ui/rect_transform.h"
#include "scenes/kit/palette.h"

namespace Scenes {

/// Points of a parent's rectangle.
namespace Anchor {
constexpr Vector2 CENTER{0.5f, 0.5f};
constexpr Vector2 TOP{0.5f, 1};
constexpr Vector2 BOTTOM{0.5f, 0};
constexpr Vector2 LEFT{0, 0.5f};
constexpr Vector2 RIGHT{1, 0.5f};
constexpr Vector2 TOP_LEFT{0, 1};
constexpr Vector2 TOP_RIGHT{1, 1};
} // namespace Anchor

/// Where something goes in its parent: its centre is `at` away from the anchor.
/// `{.size = {200, 110}, .anchor = Anchor::TOP, .at = {0, -80}}`
struct Place {
    /// On an axis that stretches, how much larger it is than the parent.
    Vector2 size;
    Vector2 anchor = Anchor::CENTER;
    Vector2 at;
    bool stretchX = false;
    bool stretchY = false;
};

/// The whole parent but for the margins.
Place Fill(Insets margins = {});

/// An empty rectangle. Every piece of the kit takes as its parent any component of the parent object.
RectTransform& Node(const Component& parent, std::string name, const Place& place = Fill());

} // namespace Scenes

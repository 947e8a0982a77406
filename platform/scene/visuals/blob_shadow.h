#pragma once

#include "platform/core/math.h"
#include "platform/scene/active_list.h"
#include "platform/scene/component.h"

namespace Platform {

/// A soft patch on the ground below its transform, which turns and scales with it. All of them together
/// cost one draw call.
class BlobShadow final : public Component {
public:
    /// Along the transform's X and Z. Unequal sides give a stretched patch with round ends.
    Vector2 size{1, 1};
    float opacity = 0.3f;

    /// The world height of the surface that it lies on.
    float groundHeight = 0;

    void WhenEnabled() override { ActiveList<BlobShadow>::Add(*this); }
    void WhenDisabled() override { ActiveList<BlobShadow>::Remove(*this); }
};

} // namespace Platform

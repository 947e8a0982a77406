#pragma once

#include "framework/common.h"
#include "platform/core/launch.h"
#include "platform/scene/game_object.h"

namespace Corvane {

/// Marks where a phone asks for permission to track. This platform has nothing to ask; only the first copy
/// of the component is kept.
class AttPermissionRequest final : public Component {
public:
    float delayInSeconds = 1.5f;

    void WhenCreated() override {
        auto& instance = Launch::State<Ref<AttPermissionRequest>>();
        if (instance) return DestroyComponent(this);
        instance = this;
    }
};

} // namespace Corvane

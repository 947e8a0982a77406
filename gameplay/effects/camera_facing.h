#pragma once

#include "framework/common.h"
#include "platform/scene/camera.h"
#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace Corvane::Stavoro {

/// Keeps a counter square to the main camera however its passenger or spawner turns, so that it reads
/// the same everywhere on the board.
class CameraFacing final : public Component {
public:
    void EachLateFrame() override {
        if (const Camera* camera = Camera::Main())
            GetTransform().SetRotation(camera->GetTransform().Rotation());
    }
};

} // namespace Corvane::Stavoro

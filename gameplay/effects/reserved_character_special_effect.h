#pragma once

#include "gameplay/effects/element_special_effect.h"
#include "platform/scene/prefab.h"

namespace Corvane::Stavoro {

/// A reserved passenger wears a hat, in the dock and in the bus too, and may board only a bus that still
/// has reserved seats free. The effect lasts as long as the passenger's object is active.
class ReservedCharacterSpecialEffect final : public ElementSpecialEffect {
public:
    static constexpr std::string_view HEAD_TOP_NAME = "HeadTop_End";

    /// Where the hat sits on a model without a head top: about a passenger's height.
    static constexpr Vector3 DEFAULT_HEAD_TOP{0, 1.15f, 0};

    Prefab hat;
    Vector3 offset;

    void OnCreated() override;
    void OnDisabled() override;
    void OnMapUpdated(bool /*skipSpecialEffectUpdates*/) override {}
    void OnHighlighted(bool /*firstSpawn*/, bool /*skipSpecialEffectUpdate*/) override {}
    void OnUnhighlighted() override {}

    /// The hat follows the head, after the animator has moved it this frame.
    void EachLateFrame() override;

private:
    Ref<Transform> headTop;
    Ref<GameObject> spawnedHat;
};

} // namespace Corvane::Stavoro

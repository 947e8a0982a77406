#pragma once

#include "framework/tween/tween_case.h"
#include "gameplay/effects/element_special_effect.h"
#include "platform/scene/visuals/material.h"
#include "platform/scene/visuals/sprite_renderer.h"

namespace Corvane::Stavoro {

class BaseCharacterBehavior;

/// A hidden passenger: its colour is covered by a plain material and a mark until it is revealed, which
/// happens when it has an empty neighbour, a neighbour is tapped away, or it is tapped away itself. One
/// that can leave as soon as its level loads is uncovered at once.
class UnknownCharacterSpecialEffect final : public ElementSpecialEffect {
public:
    static constexpr Vector3 OWN_LOCAL_POSITION{0, 0, -0.1f};
    static constexpr float MARK_FADE_TIME = 0.5f;

    Prefab unHideSmokePrefab;
    Vector3 unHideSmokeLocalPosition;
    std::shared_ptr<Material> customMaterial;
    Ref<SpriteRenderer> unknownMarkSpriteRenderer;

    bool IsHidden() const { return isActive; }

    void OnCreated() override;
    void OnDisabled() override;
    void OnMapUpdated(bool skipSpecialEffectUpdates) override;
    void OnClicked(bool isClickedAllowed) override;
    void OnHighlighted(bool firstSpawn, bool skipSpecialEffectUpdate) override;
    void OnUnhighlighted() override {}
    void OnNeighborPicked(ElementPosition neighborPosition, LevelElement::Type neighborType) override;

    /// Reveals the colour with a puff of smoke, and lets the mark fade before the effect comes off.
    void DestroyCrate();

private:
    bool isActive = false;
    TweenHandle disableTweenCase;
    Ref<BaseCharacterBehavior> characterBehavior;
};

} // namespace Corvane::Stavoro

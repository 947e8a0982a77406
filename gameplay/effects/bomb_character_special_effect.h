#pragma once

#include "gameplay/effects/element_special_effect.h"
#include "platform/scene/audio/audio_clip.h"
#include "platform/scene/prefab.h"
#include "platform/text/text.h"

namespace Corvane::Stavoro {

/// A bomb on a passenger. Once revealed (the passenger becomes reachable, or a neighbour leaves) it shows
/// its count; the next move arms it and every later move lowers it. At zero it explodes: board input goes
/// off and the level is lost a second later. Tapping the passenger away defuses it.
///
/// With a count of N it explodes on the N-th move after the one that revealed it, showing N, N-1, ..., 0.
class BombCharacterSpecialEffect final : public ElementSpecialEffect {
public:
    static constexpr float LOSS_DELAY = 1;
    static constexpr float REMOVAL_DELAY = 1;
    static constexpr float DESTROY_DELAY = 0.2f;

    /// The child of the bomb model that shows only once the count is revealed.
    static constexpr int REVEALED_CHILD = 3;

    Prefab bombPrefab;
    Vector3 bombLocalPosition;
    Prefab particleEffectOnOpen;
    Prefab deathParticleEffectPrefab;
    Prefab smokeEffectPrefab;
    Vector3 smokeLocalPosition;
    const AudioClip* bombUpdateSound = nullptr;
    float clockTextMaxScale = 1;
    float clockTextOriginalScale = 0.5f;
    float speed = 1; ///< Each half of the counter's pulse lasts 1 / speed seconds.

    int currentTimeLeft = 4;

    bool IsTicking() const { return startTicking; }
    bool IsArmed() const { return shouldDecrement; }
    bool HasExploded() const { return hasExploded; }

    /// What the counter shows; it changes once its pulse is over.
    std::string ShownCount() const;

    void OnCreated() override;
    void OnDisabled() override;
    void OnMapUpdated(bool skipSpecialEffectUpdates) override;
    void OnClicked(bool isClickedAllowed) override;
    void OnHighlighted(bool firstSpawn, bool skipSpecialEffectUpdate) override;
    void OnUnhighlighted() override {}
    void OnNeighborPicked(ElementPosition neighborPosition, LevelElement::Type neighborType) override;

private:
    void TryStartBombEffect();
    void PulseCounter();
    void BlastTheBombGameGotOver();
    void DisableleBombEffect();
    void ShowCount();

    bool isActive = false;
    Ref<GameObject> currentBomb;
    Ref<Text> clockText;
    bool startTicking = false;
    bool shouldDecrement = false;
    bool hasExploded = false;
};

} // namespace Corvane::Stavoro

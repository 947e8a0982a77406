#pragma once

#include "gameplay/effects/element_special_effect.h"
#include "platform/scene/audio/audio_clip.h"
#include "platform/scene/particle_system.h"
#include "platform/scene/prefab.h"

#include <vector>

namespace Corvane::Stavoro {

/// One stage of thawing ice: a cracked block, and where it sits on the passenger.
struct IceBreakData {
    Prefab iceBreakPrefab;
    Vector3 localPosition;
};

/// A frozen passenger. Once thawing has started, every move shows the next stage, and the move after the
/// last stage frees it: with S stages it can leave S + 1 moves after thawing started, counting that one.
///
/// Thawing starts when a neighbour is tapped away, when a passenger in row 2 or further back becomes
/// reachable, or, for one in the first two rows, with the first move of the player.
class IceCharacterSpecialEffect final : public ElementSpecialEffect, public IElementMovement {
public:
    /// Rows before this one thaw with the first move wherever it is made.
    static constexpr int FRONT_ROWS = 2;

    /// Counted updates that a front-row passenger waits for: the one after loading, then the first move.
    static constexpr int FRONT_ROW_UPDATES = 2;

    Prefab iceParticleEffect;
    std::vector<IceBreakData> iceBreakDataPrefabs;
    Prefab iceInitialPrefab;
    Vector3 iceInitialLocalPosition{0, 0.8f, 0};
    Vector3 iceExplosionLocalPosition;
    const AudioClip* iceBreakAudio = nullptr;
    float audioVolume = 0.5f;

    bool CanMove() const override { return canMove; }
    void SetCanMove(bool value) override { canMove = value; }
    bool HasIceStartedBreaking() const { return hasIceStartedBreaking; }

    /// The next stage to show.
    int StageIndex() const { return index; }

    void OnCreated() override;
    void OnDisabled() override;
    void OnMapUpdated(bool skipSpecialEffectUpdates) override;
    void OnHighlighted(bool firstSpawn, bool skipSpecialEffectUpdate) override;
    void OnUnhighlighted() override {}
    void OnNeighborPicked(ElementPosition neighborPosition, LevelElement::Type neighborType) override;

private:
    void PlayBreak();

    /// Lets the particles play out where they are, away from the passenger.
    void ReleaseParticles();

    bool canMove = false;
    bool hasIceStartedBreaking = false;
    int index = 0;
    Ref<GameObject> currentIce;
    Ref<ParticleSystem> currentIceParticle;
    int once = 0;
};

} // namespace Corvane::Stavoro

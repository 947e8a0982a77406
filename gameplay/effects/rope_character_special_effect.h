#pragma once

#include "gameplay/effects/element_special_effect.h"
#include "platform/core/event.h"
#include "platform/scene/audio/audio_clip.h"
#include "platform/scene/particle_system.h"
#include "platform/scene/prefab.h"

namespace Corvane::Stavoro {

/// A roped passenger, freed once enough of its neighbouring cells have become empty since the level
/// began: `RopeBreakHealth` more than at the level's first update. A cell that fills again lowers the
/// count, and every rise plays the break anew. Unlike the effects that count moves, a rope hears every
/// change of the board, a spawner's release included.
class RopeCharacterSpecialEffect : public ElementSpecialEffect, public IElementMovement {
public:
    /// The particles play out after the rope has gone.
    static constexpr float PARTICLE_LIFETIME = 2;

    const AudioClip* ropeBreakAudio = nullptr;
    Prefab ropeBreakParticleEffectPrefab;
    Vector3 localPosition;

    /// Raised each time a neighbour frees up.
    Event<> RopeBreakEvent;

    bool CanMove() const override { return canMove; }
    void SetCanMove(bool value) override { canMove = value; }

    /// How many more empty neighbours free the passenger.
    int RopeBreakHealth() const { return ropeBreakHealth; }

    void OnCreated() override;
    void OnDisabled() override;
    void OnMapUpdated(bool skipSpecialEffectUpdates) override;
    void OnHighlighted(bool /*firstSpawn*/, bool /*skipSpecialEffectUpdate*/) override {}
    void OnUnhighlighted() override {}

protected:
    void DestroyRope();

    Prefab RopePrefab;
    Ref<GameObject> SpawnedRope;
    int ropeBreakHealth = 2;

private:
    bool canMove = false;
    Ref<ParticleSystem> ropeBreakParticle;
    int initialFreeSpace = 0;
    int previousFreeSpace = 0;
    bool hasInitialized = false;
    bool isDestroyed = false;
};

/// Freed by one more empty neighbour.
class RopeR1SpecialEffect final : public RopeCharacterSpecialEffect {
public:
    Prefab r1RopePrefab;

    void OnCreated() override;
};

/// Freed by two more; the first shortens the rope.
class RopeR2SpecialEffect final : public RopeCharacterSpecialEffect {
public:
    /// The children of the rope model that go when the first neighbour frees up.
    static constexpr int SHORTENED_CHILDREN[] = {2, 3};

    Prefab r2RopePrefab;

    void OnCreated() override;
    void OnDisabled() override;

    /// Whether the rope has lost its outer turns.
    bool IsShortened() const;

private:
    void DecreaseRopeLength();
};

} // namespace Corvane::Stavoro

/*
 * Compares the number of empty neighbours at each board update with two earlier counts: the
 * previous one, to play a break on a rise, and the first one, to decide when the rope goes. The
 * derived classes choose the prefab and the number of cells needed, and have to set them before
 * the base OnCreated, which places the rope. Breaking free and being disabled both end in
 * DestroyRope.
 */
#include "gameplay/effects/rope_character_special_effect.h"

#include "framework/audio/audio_controller.h"
#include "framework/tween/tween.h"
#include "gameplay/board/level_controller.h"

namespace Corvane::Stavoro {

void RopeCharacterSpecialEffect::OnCreated() {
    LevelElementBehavior* element = linkedElement;
    if (!element) return;
    Transform& passenger = element->GetTransform();
    if (GameObject* rope = PlaceCopy(RopePrefab, passenger, localPosition)) SpawnedRope = rope;
    if (GameObject* particles = PlaceCopy(ropeBreakParticleEffectPrefab, passenger, localPosition))
        ropeBreakParticle = particles->GetComponent<ParticleSystem>();
}

void RopeCharacterSpecialEffect::OnMapUpdated(bool /*skipSpecialEffectUpdates*/) {
    const int freeSpace = LevelController::GetTotalEmptyNeighbors(LinkedPosition());
    // The first update just sets the baseline, so cells that were empty from the start neither
    // play a break nor count towards release.
    if (!hasInitialized) {
        initialFreeSpace = previousFreeSpace = freeSpace;
        hasInitialized = true;
    }
    // With a health of 2 and counts 1, 2, 1, 2, 3, the break plays at both 2s and at the 3. The
    // rope goes at the 3, since 3 - 1 reaches 2. The event is raised before that check, so
    // listeners still find the rope.
    if (freeSpace > previousFreeSpace) {
        RopeBreakEvent.Raise();
        AudioController::PlaySound(ropeBreakAudio, 1);
        if (ParticleSystem* particles = ropeBreakParticle) particles->Play();
    }
    previousFreeSpace = freeSpace;
    if (freeSpace - initialFreeSpace >= ropeBreakHealth) DestroyRope();
}

void RopeCharacterSpecialEffect::DestroyRope() {
    if (isDestroyed) return;
    // Set before DisableEffect, because OnDisabled calls this method too and a nested call must
    // find the work already done.
    isDestroyed = true;
    RopeBreakEvent.Clear();
    canMove = true;
    if (GameObject* rope = SpawnedRope) {
        rope->SetActive(false);
        Destroy(rope);
    }
    // Left where they are, so that a reused passenger does not carry them.
    if (ParticleSystem* particles = ropeBreakParticle) {
        GameObject& holder = particles->Object();
        holder.GetTransform().SetParent(nullptr);
        Tween::DelayedCall(&holder, PARTICLE_LIFETIME, [&holder] { Destroy(holder); });
    }
    ropeBreakParticle = nullptr;
    DisableEffect();
    DestroyEffectObject();
}

void RopeCharacterSpecialEffect::OnDisabled() {
    DestroyRope();
}

void RopeR1SpecialEffect::OnCreated() {
    RopePrefab = r1RopePrefab;
    ropeBreakHealth = 1;
    RopeCharacterSpecialEffect::OnCreated();
}

void RopeR2SpecialEffect::OnCreated() {
    RopePrefab = r2RopePrefab;
    ropeBreakHealth = 2;
    RopeBreakEvent.Add(this, &RopeR2SpecialEffect::DecreaseRopeLength);
    RopeCharacterSpecialEffect::OnCreated();
}

void RopeR2SpecialEffect::OnDisabled() {
    RopeBreakEvent.Remove(this);
    RopeCharacterSpecialEffect::OnDisabled();
}

void RopeR2SpecialEffect::DecreaseRopeLength() {
    GameObject* rope = SpawnedRope;
    if (!rope) return;
    Transform& model = rope->GetTransform();
    // A repeated call just switches the same children off again. A model with three children loses
    // child 2 alone, which is enough for IsShortened, as it looks at that child only.
    for (int child : SHORTENED_CHILDREN)
        if (model.ChildCount() > child) model.Child(child).Object().SetActive(false);
}

bool RopeR2SpecialEffect::IsShortened() const {
    const GameObject* rope = SpawnedRope;
    if (!rope) return false;
    const Transform& model = rope->GetTransform();
    return model.ChildCount() > SHORTENED_CHILDREN[0] &&
           !model.Child(SHORTENED_CHILDREN[0]).Object().ActiveSelf();
}

} // namespace Corvane::Stavoro

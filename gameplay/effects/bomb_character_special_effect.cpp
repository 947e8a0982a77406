/*
 * Counts down on a passenger and, at zero, turns board input off and schedules the loss of the
 * level. OnCreated places the bomb with its counter hidden, a highlight or a picked neighbour
 * reveals it, and board updates then drive the count. A permitted tap and the delayed removal
 * after a blast both leave through DisableleBombEffect, which reaches OnDisabled by way of the
 * element. The ticking, armed and exploded flags are only ever switched on, so each of those
 * stages happens once per effect.
 */
#include "gameplay/effects/bomb_character_special_effect.h"

#include "framework/audio/audio_controller.h"
#include "framework/tween/tween.h"
#include "gameplay/board/raycast_controller.h"
#include "gameplay/effects/pending_loss.h"
#include "gameplay/elements/level_element_behavior.h"
#include "platform/tweening/tweens.h"

namespace Corvane::Stavoro {
namespace {

void SetShown(Transform& model, int childIndex, bool shown) {
    // Child indices start at 0, so index 3 needs a model with at least four children; a smaller
    // model is left as it is.
    if (model.ChildCount() > childIndex) model.Child(childIndex).Object().SetActive(shown);
}

} // namespace

void BombCharacterSpecialEffect::OnCreated() {
    const LevelElementBehavior* element = linkedElement;
    // Without an element the count set on the template stays in force.
    currentTimeLeft = element ? element->bombCountDown : currentTimeLeft;
    if (GameObject* bomb = PlaceCopy(bombPrefab, GetTransform(), bombLocalPosition)) {
        currentBomb = bomb;
        clockText = bomb->GetComponentInChildren<Text>(Inactive::Include);
        SetShown(bomb->GetTransform(), REVEALED_CHILD, false);
    }
    if (Text* text = clockText) text->Object().SetActive(false);
    isActive = true;
}

void BombCharacterSpecialEffect::TryStartBombEffect() {
    // A highlight and a picked neighbour can both arrive; only the first opens the bomb and plays
    // its particles.
    if (startTicking) return;
    startTicking = true;
    if (Text* text = clockText) text->Object().SetActive(true);
    if (GameObject* bomb = currentBomb) SetShown(bomb->GetTransform(), REVEALED_CHILD, true);
    ShowCount();
    PlaceCopy(particleEffectOnOpen, GetTransform(), {});
}

void BombCharacterSpecialEffect::OnNeighborPicked(ElementPosition /*neighborPosition*/,
                                                  LevelElement::Type /*neighborType*/) {
    TryStartBombEffect();
}

void BombCharacterSpecialEffect::OnHighlighted(bool /*firstSpawn*/, bool skipSpecialEffectUpdate) {
    if (!skipSpecialEffectUpdate) TryStartBombEffect();
}

void BombCharacterSpecialEffect::OnMapUpdated(bool skipSpecialEffectUpdates) {
    if (skipSpecialEffectUpdates || !startTicking) return;
    // The first counted update after the reveal only arms the bomb. With a count of 2, that update
    // leaves 2, the next gives 1 and the third gives 0 and explodes.
    if (!shouldDecrement) {
        shouldDecrement = true;
        return;
    }
    currentTimeLeft -= 1;
    if (currentTimeLeft <= 0) BlastTheBombGameGotOver();
    AudioController::PlaySound(bombUpdateSound, 1);
    PulseCounter();
}

void BombCharacterSpecialEffect::PulseCounter() {
    Text* text = clockText;
    // With no text or no parent to scale there is no pulse, and the number is refreshed at once.
    if (!text || !text->GetTransform().Parent()) return ShowCount();
    Ref<Transform> counter = text->GetTransform().Parent();
    // The sequence has two halves, each scaling and tinting together: at speed 2 a half takes 0.5
    // seconds and the whole pulse 1 second. The speed must not be zero.
    const float half = 1 / speed;
    Tweening::NewSequence()
        ->Append(Tweening::Scale(counter, clockTextMaxScale, half))
        ->Join(Tweening::Tint(text, Color{1, 0, 0, 1}, half))
        ->Append(Tweening::Scale(counter, clockTextOriginalScale, half)->SetEase(Tweening::Ease::InOutQuad))
        ->Join(Tweening::Tint(text, Color::White(), half))
        ->SetTarget(this)
        ->OnComplete(WhileAlive(this, [this] { ShowCount(); }));
}

void BombCharacterSpecialEffect::ShowCount() {
    if (Text* text = clockText) text->SetText(ShownCount());
}

std::string BombCharacterSpecialEffect::ShownCount() const {
    // Updates that arrive after the blast still lower the count, so it is held at 0 for display.
    return std::to_string(std::max(currentTimeLeft, 0));
}

void BombCharacterSpecialEffect::BlastTheBombGameGotOver() {
    if (hasExploded) return;
    hasExploded = true;
    PlaceCopy(deathParticleEffectPrefab, GetTransform(), {});
    RaycastController::Disable();
    // Both run on the passenger's object, so a level left within the second takes them along.
    CallAfter(REMOVAL_DELAY, [this] { DisableleBombEffect(); });
    // The loss hangs on the element and not on this effect, which begins its own removal after the
    // same one second.
    if (LevelElementBehavior* element = linkedElement)
        PendingLoss::Schedule(element->GetTransform(), LOSS_DELAY);
}

void BombCharacterSpecialEffect::OnClicked(bool isClickedAllowed) {
    if (!isClickedAllowed) return;
    // The smoke is placed before the removal because it is a child of the effect and lives only
    // for the short delay that OnDisabled allows.
    PlaceCopy(smokeEffectPrefab, GetTransform(), smokeLocalPosition);
    DisableleBombEffect();
}

void BombCharacterSpecialEffect::DisableleBombEffect() {
    // The removal delayed by a blast may find the effect already tapped away. The flag is cleared
    // before DisableEffect, since that call comes back through OnDisabled.
    if (!isActive) return;
    isActive = false;
    DisableEffect();
}

void BombCharacterSpecialEffect::OnDisabled() {
    isActive = false;
    // The bomb goes at once; the defusing puff, a child of the effect, plays on for a moment.
    if (GameObject* bomb = currentBomb) bomb->SetActive(false);
    // An object already inactive in the hierarchy has no puff to show, so it skips the 0.2 second
    // wait.
    if (!Object().ActiveInHierarchy()) return DestroyEffectObject();
    Tween::DelayedCall(this, DESTROY_DELAY, [this] { DestroyEffectObject(); });
}

} // namespace Corvane::Stavoro

/*
 * Seats passengers in the dock's slots and walks them between slots. A slot holds at most one case
 * and hands it a standing point; the case drives the passenger and reports the end of a move to
 * the dock through OnMoveEnded. That point comes from Init, or from GetTempSlot for an extra slot,
 * so one of them has to run before a case is assigned. A move's completion checks the generation
 * it was started with, which silences walks given up since. The slot's colour runs apart from
 * this, with two sprites and one tween.
 */
#include "gameplay/dock/slot_behavior.h"

#include "framework/tween/transform_tween_cases.h"
#include "framework/tween/tween.h"
#include "gameplay/dock/dock_behavior.h"
#include "gameplay/elements/base_character_behavior.h"
#include "platform/scene/visuals/sprite_renderer.h"

namespace Corvane::Stavoro {

SlotCase::SlotCase(BaseCharacterBehavior& behavior) : behavior(behavior) {}

void SlotCase::SubmitMove(Vector3 position, bool instant) {
    IsMoving = true;
    MoveType = DockMoveType::Submit;
    // The callback keeps this number and compares it on arrival. If this walk is number 1 and
    // Clear raises the counter to 2, the late end of walk 1 does nothing.
    const unsigned generation = ++moveGeneration;
    if (nextFrameCase) nextFrameCase->Kill();
    nextFrameCase = nullptr;

    // A weak pointer keeps a pending callback from prolonging the life of a case that its slot has
    // dropped. It needs the case to be owned by a shared_ptr; otherwise lock gives null and the
    // end is not reported.
    std::weak_ptr<SlotCase> self = weak_from_this();
    auto ended = [self, generation](bool rotate) {
        const auto alive = self.lock();
        if (alive && alive->moveGeneration == generation && alive->IsMoving) alive->OnMoveEnded(rotate);
    };
    if (instant) {
        behavior->StopMovement();
        behavior->GetTransform().SetPosition(position);
        // The end is put off to the next frame, so IsMoving stays true until then and the dock is
        // not called from inside the assignment. The kept handle is also how ShiftMove recognises
        // an arrival that is still pending.
        nextFrameCase = Tween::NextFrame(&*behavior, [ended] { ended(true); });
    } else {
        behavior->MoveTo({position}, false, [ended] { ended(true); });
    }
}

void SlotCase::ShiftMove(Vector3 position) {
    IsMoving = true;
    // A submit walk redirected below reports itself to the dock as a Shift, yet still turns the
    // passenger at its end, because the rotate flag was fixed in the callback by SubmitMove.
    MoveType = DockMoveType::Shift;
    if (nextFrameCase && !nextFrameCase->IsCompleted()) {
        // An instant arrival that has not settled yet simply stands in its new place.
        behavior->GetTransform().SetPosition(position);
        return;
    }
    // The generation must not be raised on this path: the running walk's callback would then be
    // ignored and IsMoving would stay true.
    if (behavior->IsMovementActive()) {
        // The walk keeps its own completion: it still ends the move that it began.
        behavior->ChangeLastPositionInPath(position);
        return;
    }
    const unsigned generation = ++moveGeneration;
    std::weak_ptr<SlotCase> self = weak_from_this();
    behavior->MoveTo({position}, true, [self, generation] {
        const auto alive = self.lock();
        if (alive && alive->moveGeneration == generation && alive->IsMoving) alive->OnMoveEnded(false);
    });
}

void SlotCase::Clear(bool deactivate) {
    // Raised even when the passenger is not stopped, so a walk that goes on after Clear(false)
    // ends without telling the dock.
    ++moveGeneration;
    if (nextFrameCase) nextFrameCase->Kill();
    nextFrameCase = nullptr;
    IsMoving = false;
    if (BaseCharacterBehavior* passenger = behavior) {
        if (deactivate) {
            passenger->StopMovement();
            passenger->Object().SetActive(false);
        }
    }
}

void SlotCase::OnMoveEnded(bool rotate) {
    // The state is settled before the dock is told, so a new move that the dock starts on this
    // case during the call is not overwritten afterwards.
    IsMoving = false;
    nextFrameCase = nullptr;
    // Keeps the case alive across the dock's call, which may drop the slot's pointer, since
    // behavior is still read after it.
    const auto keep = shared_from_this();
    DockBehavior::OnMovementEnded(*this, MoveType);
    // The dock may have sent the passenger on to a bus, which turns it its own way.
    if (rotate && behavior && !behavior->IsMovementActive()) {
        behavior->GetTransform().SetRotation(PassengerRestRotation());
    }
}

void SlotBehavior::Init() {
    // The offset is added along world axes, so turning or scaling the slot does not affect it: a
    // slot at (2, 0, 0) with offset (0, 0.5, 0) gives (2, 0.5, 0).
    position = GetTransform().Position() + offset;
    scale = GetTransform().LocalScale();
    rotation = GetTransform().EulerAngles();
}

void SlotBehavior::Assign(std::shared_ptr<SlotCase> newCase, bool instant) {
    slotCase = std::move(newCase);
    slotCase->SubmitMove(position, instant);
}

void SlotBehavior::AssingFast(std::shared_ptr<SlotCase> newCase) {
    slotCase = std::move(newCase);
    slotCase->ShiftMove(position);
}

// Leaves the case's move state as it was; Move can send it to this slot later. A null case simply
// frees the slot, whereas the two methods above need a real one.
void SlotBehavior::AssingWithoutMove(std::shared_ptr<SlotCase> newCase) {
    slotCase = std::move(newCase);
}

void SlotBehavior::Move() {
    if (slotCase) slotCase->ShiftMove(position);
}

std::shared_ptr<SlotCase> SlotBehavior::RemoveSlot() {
    return std::exchange(slotCase, nullptr);
}

void SlotBehavior::Clear() {
    ClearColor();
    if (slotCase) slotCase->Clear(true);
    slotCase = nullptr;
}

void SlotBehavior::KillColor() {
    if (colorCase) colorCase->Kill();
    colorCase = nullptr;
}

void SlotBehavior::ChangeColor(Color color) {
    KillColor();
    if (!backImage || !coloredImage) return;
    coloredImage->color = color;
    coloredImage->GetTransform().SetLocalScale(0);
    coloredImage->Object().SetActive(true);
    // The base keeps its former colour until the overlay has grown to full size over it, then
    // takes the new one as the overlay hides.
    colorCase = DOScale(coloredImage.Get(), 1, COLOR_TIME)->OnComplete(this, [this, color] {
        backImage->color = color;
        coloredImage->Object().SetActive(false);
    });
}

void SlotBehavior::RestoreColor(Color color) {
    KillColor();
    if (!backImage || !coloredImage) return;
    // The overlay must copy the old colour before the base is repainted below, or there would be
    // nothing left to shrink away.
    coloredImage->color = backImage->color;
    coloredImage->GetTransform().SetLocalScale(1);
    coloredImage->Object().SetActive(true);
    backImage->color = color;
    colorCase = DOScale(coloredImage.Get(), 0, COLOR_TIME)->OnComplete(this, [this] {
        coloredImage->Object().SetActive(false);
    });
}

void SlotBehavior::ClearColor() {
    KillColor();
    if (backImage) backImage->color = Color::White();
    if (coloredImage) coloredImage->Object().SetActive(false);
}

SlotBehavior& SlotBehavior::GetTempSlot(const SlotBehavior& neighbour) const {
    GameObject& object = GameObject::Create("Temp Slot", GetTransform().Parent());
    auto& slot = object.AddComponent<SlotBehavior>();
    // Both points already include their offsets, so the step is taken between standing points:
    // with this slot at x = 6 and the neighbour at x = 4, the new one stands at 6 + (6 - 4) = 8.
    // The fields are filled here in place of Init.
    slot.position = position + (position - neighbour.position);
    slot.scale = Vector3(1);
    slot.rotation = rotation;
    object.GetTransform().SetPosition(slot.position);
    return slot;
}

} // namespace Corvane::Stavoro

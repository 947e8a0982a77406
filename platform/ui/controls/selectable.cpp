/*
 * Tracks whether a control is held and has the pointer inside, and turns that into an animated
 * depth for drawing. The pointer handlers go through SetPointerState, which restarts the animation
 * from the depth reached so far.
 */
#include "platform/ui/controls/selectable.h"

#include "platform/core/clock.h"
#include "platform/ui/canvas.h"
#include "platform/ui/events/event_system.h"

namespace Platform {
namespace {

constexpr float SINK_SECONDS = 0.05f;
constexpr float RISE_SECONDS = 0.12f;

} // namespace

bool Selectable::IsInteractable() const {
    if (!interactable || !IsActiveAndEnabled()) return false;
    // One enabled group that is not interactable, here or on an ancestor, is enough to refuse.
    for (const RectTransform* at = &GetRectTransform(); at; at = at->ParentRect()) {
        const CanvasGroup* group = at->Parts().group;
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return true;
}

void Selectable::Select() {
    EventSystem::SetSelected(&Object());
}

float Selectable::DrawnScale() const {
    return Lerp(1.0f, pressedScale, Depth());
}

void Selectable::OnPointerDown(const PointerEventData&) {
    SetPointerState(IsInteractable(), true);
}

void Selectable::OnPointerUp(const PointerEventData&) {
    SetPointerState(false, isPointerInside);
}

void Selectable::OnPointerEnter(const PointerEventData&) {
    SetPointerState(isHeld, true);
}

void Selectable::OnPointerExit(const PointerEventData&) {
    SetPointerState(isHeld, false);
}

void Selectable::WhenDisabled() {
    isHeld = isPointerInside = false;
    depthAtChange = 0;
    if (EventSystem::Selected() == &Object()) EventSystem::SetSelected(nullptr);
}

void Selectable::SetPointerState(bool held, bool inside) {
    // Has to be read before the fields below change, since it is measured from the old changeTime.
    depthAtChange = Depth();
    changeTime = Time::UnscaledTime();
    isHeld = held;
    isPointerInside = inside;
}

float Selectable::Depth() const {
    const auto elapsed = static_cast<float>(Time::UnscaledTime() - changeTime);
    // A press released after 0.025 seconds has reached 0.5, and from there takes 0.06 seconds to
    // rise.
    return Clamp01(depthAtChange + (IsPressed() ? elapsed / SINK_SECONDS : -elapsed / RISE_SECONDS));
}

} // namespace Platform

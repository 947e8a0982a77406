/*
 * Switches toggles on and off, shows their marks, and keeps a group to one at a time.
 */
#include "platform/ui/controls/toggle.h"

#include "platform/ui/graphic.h"

namespace Platform {

void Toggle::SetGroup(ToggleGroup* newGroup) {
    // Leaving the old group also sweeps out its null entries.
    if (group) std::erase_if(group->toggles, [this](Toggle* toggle) { return !toggle || toggle == this; });
    group = newGroup;
    if (!group) return;
    group->toggles.emplace_back(this);
    if (isOn) SwitchOthersOff(true);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn);
}

void Toggle::WhenEnabled() {
    ShowMark();
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn || (!on && group && !group->allowSwitchOff)) return;
    // The others go off first, so their listeners run while this toggle still reads as off.
    if (on) SwitchOthersOff(notify);
    Store(on, notify);
}

// Skips the group's rule in `Set`, so a group can switch off its active toggle.
void Toggle::Store(bool on, bool notify) {
    if (std::exchange(isOn, on) == on) return;
    ShowMark();
    if (notify) onValueChanged.Raise(on);
}

void Toggle::SwitchOthersOff(bool notify) {
    if (!group) return;
    // Loops over a copy, since a listener may change the group's list.
    for (Toggle* other : std::vector(group->toggles))
        if (other && other != this) other->Store(false, notify);
}

void Toggle::ShowMark() {
    if (graphic) graphic->SetEnabled(isOn);
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (Toggle* toggle : toggles)
        if (toggle && toggle->IsOn()) return toggle;
    return nullptr;
}

} // namespace Platform

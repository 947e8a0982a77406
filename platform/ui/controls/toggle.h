#pragma once

#include "platform/ui/controls/selectable.h"

#include <vector>

namespace Platform {

class ToggleGroup;

/// A control that a click switches on or off.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Event<bool> onValueChanged;

    /// The mark, which is enabled only while the toggle is on.
    Ref<Graphic> graphic;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    ToggleGroup* Group() const { return group; }
    void SetGroup(ToggleGroup* newGroup);

    void OnPointerClick(const PointerEventData& event) override;
    void WhenEnabled() override;

private:
    void Set(bool on, bool notify);
    void Store(bool on, bool notify);
    void SwitchOthersOff(bool notify);
    void ShowMark();

    Ref<ToggleGroup> group;
    bool isOn = false;
};

/// Keeps at most one of its toggles on.
class ToggleGroup final : public Component {
public:
    /// Without it the toggle that is on goes off only when another comes on.
    bool allowSwitchOff = false;

    /// Null when all are off.
    Toggle* ActiveToggle() const;

private:
    friend class Toggle;

    std::vector<Ref<Toggle>> toggles;
};

} // namespace Platform

#pragma once

#include "framework/audio/audio_controller.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/image.h"

#include <string>
#include <vector>

namespace Corvane {

/// A button of the settings panel; it needs a `Button` on its own object.
class SettingsButtonBase : public UIComponent {
public:
    virtual void Init() {}
    virtual void OnClick() = 0;

    void WhenCreated() override;
};

/// A settings button that shows whether something is on.
class SettingsToggleButton : public SettingsButtonBase {
public:
    Ref<Image> imageRef;
    const Sprite* activeSprite = nullptr;
    const Sprite* disableSprite = nullptr;

    virtual bool GetState() const = 0;
    virtual void SetState(bool isOn) = 0;

    /// The click is heard after the switch, so turning sound off is silent and turning it on is not.
    void OnClick() override;
    void Redraw();
};

class SettingsSoundToggleButton final : public SettingsToggleButton {
public:
    /// Switches every type of audio, and shows "on" only while all of them are.
    bool universal = false;
    AudioType type = AudioType::Sound;

    void Init() override;
    bool GetState() const override;
    void SetState(bool isOn) override;

    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    std::vector<AudioType> availableAudioTypes;
};

class SettingsHapticToggleButton final : public SettingsToggleButton {
public:
    bool GetState() const override;
    void SetState(bool isOn) override;

    void WhenEnabled() override;
    void WhenDisabled() override;
};

/// Opens its address in the browser. The address is set where the button is made.
class SettingsLinkButton : public SettingsButtonBase {
public:
    std::string url;

    void OnClick() override;
};

/// The privacy policy of the monetisation settings; hidden while the game does not advertise or sell,
/// or has no such address.
class SettingsPrivacyButton final : public SettingsLinkButton {
public:
    void Init() override;
};

/// The terms of use of the monetisation settings, hidden as the privacy policy is.
class SettingsTermsButton final : public SettingsLinkButton {
public:
    void Init() override;
};

/// Asks the store for the products bought before, behind its panel; shown only while the game sells.
class SettingsRestoreButton final : public SettingsButtonBase {
public:
    void Init() override;
    void OnClick() override;
};

/// The gear: opens the settings page.
class SettingsPanelButton final : public SettingsButtonBase {
public:
    void OnClick() override;
};

} // namespace Corvane

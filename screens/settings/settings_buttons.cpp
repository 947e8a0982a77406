/*
 * Wires each settings button to its click and keeps the toggles' pictures in step with the audio
 * and haptic state. Creation hooks the click and then runs `Init`, where a button may prepare its
 * data or hide itself. A toggle's click only writes the new state; the picture follows when the
 * controller's change event calls `Redraw`, so a change made elsewhere shows up too.
 */
#include "screens/settings/settings_buttons.h"

#include "framework/haptics/haptic.h"
#include "framework/ui/pages/ui_controller.h"
#include "monetisation/ads/ads_settings.h"
#include "monetisation/iap/iap_manager.h"
#include "platform/core/launch.h"
#include "platform/services/device.h"
#include "screens/settings/ui_settings.h"

namespace Corvane {

void SettingsButtonBase::WhenCreated() {
    Ref<Button>(GetComponent<Button>())->onClick.Add(this, &SettingsButtonBase::OnClick);
    Init();
}

void SettingsToggleButton::OnClick() {
    SetState(!GetState());
    AudioController::PlaySound(AudioController::AudioClips().buttonSound);
}

void SettingsToggleButton::Redraw() {
    imageRef->sprite = GetState() ? activeSprite : disableSprite;
}

void SettingsSoundToggleButton::Init() {
    // `GetState` and `SetState` work on this list alone, so the same code serves a button for one
    // type and the universal one.
    availableAudioTypes = universal ? std::vector{AudioType::Music, AudioType::Sound} : std::vector{type};
}

bool SettingsSoundToggleButton::GetState() const {
    return std::ranges::all_of(availableAudioTypes, AudioController::IsAudioTypeActive);
}

void SettingsSoundToggleButton::SetState(bool isOn) {
    // With music on and sound off, a universal button reads as off, so the next click passes true
    // and sets both volumes to 1.
    for (const AudioType each : availableAudioTypes) AudioController::SetVolume(each, isOn ? 1 : 0);
}

void SettingsSoundToggleButton::WhenEnabled() {
    // Changes made while the button was disabled were not heard, so the picture is refreshed here
    // as well as on each event.
    Redraw();
    AudioController::VolumeChanged().Add(this, [this](AudioType, float) { Redraw(); });
}

void SettingsSoundToggleButton::WhenDisabled() {
    AudioController::VolumeChanged().Remove(this);
}

bool SettingsHapticToggleButton::GetState() const {
    return Haptic::IsActive();
}

void SettingsHapticToggleButton::SetState(bool isOn) {
    Haptic::SetActive(isOn);
}

void SettingsHapticToggleButton::WhenEnabled() {
    Redraw();
    Haptic::StateChanged().Add(this, [this](bool) { Redraw(); });
}

void SettingsHapticToggleButton::WhenDisabled() {
    Haptic::StateChanged().Remove(this);
}

namespace {

/// The address that the monetisation settings give, or none while the game neither advertises nor sells.
std::string MonetisationLink(std::string Pellio::MonetizationSettings::*link) {
    const Pellio::MonetizationSettings* settings = Pellio::Monetization::Settings();
    // The privacy and terms buttons hide themselves when this gives an empty string.
    if (!settings || !Pellio::Monetization::IsActive()) return {};
    return settings->*link;
}

} // namespace

void SettingsLinkButton::OnClick() {
    if (!url.empty()) Services::Get<Device>().OpenLink(url);
    AudioController::PlaySound(AudioController::AudioClips().buttonSound);
}

void SettingsPrivacyButton::Init() {
    url = MonetisationLink(&Pellio::MonetizationSettings::privacyLink);
    if (url.empty()) Object().SetActive(false);
}

void SettingsTermsButton::Init() {
    url = MonetisationLink(&Pellio::MonetizationSettings::termsOfUseLink);
    if (url.empty()) Object().SetActive(false);
}

void SettingsRestoreButton::Init() {
    if (!Pellio::Monetization::IsActive()) Object().SetActive(false);
}

void SettingsRestoreButton::OnClick() {
    Pellio::IAPManager::RestorePurchases();
    AudioController::PlaySound(AudioController::AudioClips().buttonSound);
}

void SettingsPanelButton::OnClick() {
    UIController::ShowPage<UISettings>();
    AudioController::PlaySound(AudioController::AudioClips().buttonSound);
}

} // namespace Corvane

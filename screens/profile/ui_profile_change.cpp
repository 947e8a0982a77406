/*
 * Builds the avatar grid, lets the player pick a picture and edit the name, and writes both to the
 * live profile on save. A pick waits in the grid's selectedAvatarId until the popup's save handler
 * has checked the name; the handler then has the grid write its id, adds the name, stores the
 * profile once and refreshes the main menu. Opening fades the backdrop in before the panel scales
 * up, while closing hides both together and deactivates the object at the end. The animation
 * callbacks share isClosing, which tells them whether the popup has been closed or reopened since
 * they were queued.
 */
#include "screens/profile/ui_profile_change.h"

#include "framework/audio/audio_controller.h"
#include "framework/language/language_utils.h"
#include "framework/language/persistent_font_manager.h"
#include "framework/ui/pages/ui_controller.h"
#include "gameplay/flow/game_controller.h"
#include "live/profile/profile_images.h"
#include "live/profile/user_data.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "screens/menu/ui_main_menu.h"

#include <fmt/format.h>

#include <algorithm>

namespace Pellio {
namespace {

constexpr float SCALE = 1.1f;
constexpr float FADE_TIME = 0.2f;
constexpr float SHOW_TIME = 0.3f;
constexpr float HIDE_TIME = 0.4f;
constexpr float FIRST_FADE_TIME = 0.4f;
constexpr float FIRST_SCALE_TIME = 0.5f;

// Returned by reference, so an assignment through it, as in both save handlers, changes the live
// profile itself.
UserData& Profile() {
    return Corvane::GameController::UserProfileData();
}

void PlayButtonSound() {
    Corvane::AudioController::PlaySound(Corvane::AudioController::AudioClips().buttonSound);
}

} // namespace

void AvatarScrollViewManager::WhenStarted() {
    // A sprite that cannot be found is logged and left out, so the list holds only avatars that
    // can be drawn and may be shorter than the id tables.
    const auto add = [this](int id) {
        const std::string path = ProfileImages::PathOf(id);
        if (const Sprite* sprite = Sprite::Find(path))
            avatarDataList.emplace_back(sprite, path, id);
        else
            Log::Error("Failed to load sprite at path: {}", path);
    };
    for (const int id : ProfileImages::MALE_PROFILES) add(id);
    for (const int id : ProfileImages::FEMALE_PROFILES) add(id);

    // Each avatar draws one number, and they are put in its order.
    std::vector<std::pair<float, AvatarData>> keyed;
    keyed.reserve(avatarDataList.size());
    for (AvatarData& data : avatarDataList) keyed.emplace_back(Random().Value(), std::move(data));
    // The keys are drawn before sorting, so comparisons stay consistent while the sort runs. Only
    // the number is compared, and equal draws keep their table order.
    std::ranges::stable_sort(keyed, {}, &std::pair<float, AvatarData>::first);
    avatarDataList.clear();
    for (auto& [key, data] : keyed) avatarDataList.push_back(std::move(data));

    // The player's own comes first.
    const std::string ownPath = ProfileImages::PathOf(Profile().ProfileId);
    // The rotation moves the player's avatar to the front and shifts those before it by one: A B
    // own C becomes own A B C. If its sprite was not loaded, nothing is found and the order
    // stands.
    if (const auto own = std::ranges::find(avatarDataList, ownPath, &AvatarData::path);
        own != avatarDataList.end())
        std::rotate(avatarDataList.begin(), own, own + 1);
    Log::Info("{0} avatars loaded from ProfileImages.", avatarDataList.size());

    for (const AvatarData& data : avatarDataList) {
        GameObject& object = avatarButtonTemplate.Instantiate(&contentParent->GetTransform());
        object.name = fmt::format("Avatar {}", data.profileId);
        Button& button = *object.GetComponent<Button>();
        if (Image* picture = object.GetTransform().Child(0).GetComponent<Image>())
            picture->sprite = data.sprite;
        const bool isOwn = data.profileId == Profile().ProfileId;
        ShowMark(&button, isOwn);
        if (isOwn) {
            selectedButton = button;
            selectedAvatarId = data.profileId;
        }
        // The click handler outlives this loop, so it holds a checked reference to the button and
        // its own copy of the avatar's data.
        const Ref<Button> clicked = button;
        button.onClick.Add(this, [this, clicked, data] {
            if (clicked) OnAvatarSelected(*clicked, data);
        });
    }
}

void AvatarScrollViewManager::ShowMark(Button* button, bool shown) {
    if (button && button->GetTransform().ChildCount() > 1)
        button->GetTransform().Child(1).Object().SetActive(shown);
}

void AvatarScrollViewManager::OnAvatarSelected(Button& button, const AvatarData& data) {
    PlayButtonSound();
    // The old mark goes off before the new one comes on; in the other order, picking the same
    // avatar twice would clear its mark.
    ShowMark(selectedButton.Get(), false);
    ShowMark(&button, true);
    selectedButton = button;
    selectedAvatarId = data.profileId;
    if (uIProfileChange) uIProfileChange->SetButtonInteractable(true);
}

void AvatarScrollViewManager::OnSaveButtonClicked() {
    // Zero stands for no choice, which is the case when the player's own avatar was not in the
    // grid and none was clicked.
    if (selectedAvatarId == 0) {
        Log::Warning("No avatar selected.");
        return;
    }
    Profile().ProfileId = selectedAvatarId;
    Log::Info("Profile image saved: {}", selectedAvatarId);
}

void UIProfileChange::WhenCreated() {
    smallCloseButton->onClick.Add(this, [this] {
        PlayButtonSound();
        ClosePanel();
    });
    backFade.Hide(FIRST_FADE_TIME, 0, true);
    panelScalable.Hide(SCALE, FIRST_SCALE_TIME, 0, true);
}

void UIProfileChange::Show() {
    // Reopening during a close clears the flag, so the pending hide callback returns early instead
    // of deactivating the popup.
    isClosing = false;
    smallCloseButton->interactable = true;
    // A made-up name ("Player_" and four characters) can be longer than what may be typed; it is shown and
    // kept whole, so that saving only a new avatar never cuts it short.
    const std::string& name = Profile().UserName;
    // Read once, because the next statement overwrites the field's limit; a later read would take
    // a widened limit for the original.
    if (!nameCharacterLimit) nameCharacterLimit = inputField->characterLimit;
    // With a limit of 10, an 11-character name raises it to 11 for this opening, and a 6-character
    // one leaves it at 10.
    inputField->characterLimit =
        *nameCharacterLimit > 0 ? std::max(*nameCharacterLimit, CharacterCount(name)) : 0;
    inputField->SetText(name);
    // Show runs at each opening, so the old listeners are removed first; otherwise one click could
    // save several times.
    inputField->onValueChanged.Remove(this);
    inputField->onValueChanged.Add(this, &UIProfileChange::OnNameChanged);
    saveButton->onClick.Remove(this);
    saveButton->onClick.Add(this, &UIProfileChange::OnSaveButtonClicked);
    // Set directly, since on the first opening the text goes in before the change listener exists.
    SetButtonInteractable(CharacterCount(inputField->GetText()) >= MIN_NAME_CHARACTERS);
    descriptionText->SetText(
        LanguageUtils::GetLocaleString("Name_must_have_a_length_between_3and10_characters"));
    Object().SetActive(true);
    if (auto* fonts = Language::PersistentFontManager::Instance()) fonts->RegisterAndApplyFontToUI(&Object());
    const Ref<UIProfileChange> self = this;
    backFade.Show(FADE_TIME, 0, false, [self] {
        if (self && !self->isClosing) self->panelScalable.Show(SCALE, SHOW_TIME);
    });
    Corvane::UIController::OnPopupWindowOpened(*this);
}

void UIProfileChange::OnNameChanged(const std::string& name) {
    SetButtonInteractable(CharacterCount(name) >= MIN_NAME_CHARACTERS);
}

void UIProfileChange::SetButtonInteractable(bool interactable) {
    saveButton->interactable = interactable;
    if (Image* face = saveButton->Object().GetComponent<Image>())
        face->sprite = interactable ? enabledSprite : disabledSprite;
}

void UIProfileChange::OnSaveButtonClicked() {
    PlayButtonSound();
    const std::string name = inputNameText->GetText();
    // Choosing an avatar enables the button whatever the name's length, so the length is checked
    // again before anything is written.
    if (CharacterCount(name) < MIN_NAME_CHARACTERS) {
        descriptionText->SetText(
            LanguageUtils::GetLocaleString("Please_Choose_a_name_greater_than_3_characters"));
        return;
    }
    // The avatar id goes into the profile first, so that the single save below stores it together
    // with the name.
    avatarScrollViewManager->OnSaveButtonClicked();
    UserData& profile = Profile();
    profile.UserName = name;
    UserDataPrefs::SaveUserData(profile);
    Corvane::UIController::GetPage<Corvane::UIMainMenu>().UpdateUserProfileImage();
    ClosePanel();
}

void UIProfileChange::ClosePanel() {
    // A second press during the hide would otherwise restart the animations and report the close
    // twice.
    if (!IsOpened() || isClosing) return;
    isClosing = true;
    smallCloseButton->interactable = false;
    backFade.Hide(FADE_TIME);
    const Ref<UIProfileChange> self = this;
    panelScalable.Hide(SCALE, HIDE_TIME, 0, false, [self] {
        if (!self || !self->isClosing) return;
        self->isClosing = false;
        self->Object().SetActive(false);
    });
    Corvane::UIController::OnPopupWindowClosed(*this);
}

} // namespace Pellio

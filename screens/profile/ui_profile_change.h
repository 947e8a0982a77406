#pragma once

// The profile popup of the main menu: the player's name in an editable field over a grid of avatars.
//
// Invariant: a save changes the live profile and stores it in the same step, and only with a name of more
// than three characters; characters are counted, not bytes, and the name is always shown as plain text.

#include "framework/ui/pages/ui_page.h"
#include "framework/ui/ui_animations.h"
#include "platform/scene/prefab.h"
#include "platform/text/input_field.h"
#include "platform/text/text.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/image.h"

#include <optional>
#include <string>
#include <vector>

namespace Pellio {

class UIProfileChange;

/// The grid of avatars. It is built once, when it first starts, and keeps its order and choice for the
/// rest of the launch.
class AvatarScrollViewManager final : public UIComponent {
public:
    struct AvatarData {
        const Sprite* sprite = nullptr;
        std::string path;
        int profileId = 0;

        AvatarData(const Sprite* sprite, std::string path, int profileId)
            : sprite(sprite), path(std::move(path)), profileId(profileId) {}
    };

    Ref<RectTransform> contentParent;
    /// Its first child holds the avatar's picture, its second the mark of the chosen one.
    Prefab avatarButtonTemplate;
    Ref<UIProfileChange> uIProfileChange;

    void WhenStarted() override;

    void OnAvatarSelected(Button& button, const AvatarData& data);

    /// Puts the chosen avatar into the live profile; with none chosen the old one stays.
    void OnSaveButtonClicked();

    const std::vector<AvatarData>& AvatarDataList() const { return avatarDataList; }
    int SelectedAvatarId() const { return selectedAvatarId; }

private:
    static void ShowMark(Button* button, bool shown);

    std::vector<AvatarData> avatarDataList;
    Ref<Button> selectedButton;
    int selectedAvatarId = 0;
};

class UIProfileChange final : public UIComponent, public Corvane::IPopupWindow {
public:
    /// The shortest name that can be saved, in characters.
    static constexpr int MIN_NAME_CHARACTERS = 4;

    Corvane::UIScaleAnimation panelScalable;
    Corvane::UIFadeAnimation backFade;
    Ref<Button> smallCloseButton;
    Ref<Button> saveButton;
    Ref<Text> descriptionText;
    Ref<Text> inputNameText; ///< What the name field shows.
    Ref<InputField> inputField;
    Ref<AvatarScrollViewManager> avatarScrollViewManager;
    const Sprite* enabledSprite = nullptr;
    const Sprite* disabledSprite = nullptr;

    void WhenCreated() override;

    void Show();
    void ClosePanel();
    void SetButtonInteractable(bool interactable);
    bool IsOpened() const override { return Object().ActiveSelf(); }

private:
    void OnNameChanged(const std::string& name);
    void OnSaveButtonClicked();

    bool isClosing = false;
    /// The field's own limit for what is typed; a longer stored name is still shown whole.
    std::optional<int> nameCharacterLimit;
};

} // namespace Pellio

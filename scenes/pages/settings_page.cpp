#include "platform/scene/sprite.h"
#include "platform/ui/layout/layout_group.h"
#include "scenes/pages/pages.h"
#include "screens/settings/settings_buttons.h"
#include "screens/settings/ui_settings.h"

namespace Scenes {
namespace {

constexpr Vector2 ROW_SIZE{680, 176};

/// A named setting with its switch. The switch's own picture shows the state, green with its knob to the
/// right when on and grey with its knob to the left when off, so that either reads at a glance.
template <class Toggle>
Toggle& ToggleRow(const Component& column, const std::string& name, const std::string& icon) {
    const Image& well =
        Panel(Node(column, name + " row", {.size = ROW_SIZE}), "ui/inset", Fill({0, 8, 0, 8}));
    Picture(well, icon + "_on", {.size = {96, 96}, .anchor = Anchor::LEFT, .at = {80, 0}});
    Label(well, Key(name), 62, Fill({144, 20, 230, 20}), LabelStyle::Ink).alignment = TextAlignment::Left;

    Image& track =
        Picture(well, "ui/switch_on", {.size = {190, 110}, .anchor = Anchor::RIGHT, .at = {-115, 0}});
    track.Object().name = name;
    track.raycastTarget = true;
    track.Object().AddComponent<Button>();
    auto& toggle = track.Object().AddComponent<Toggle>();
    toggle.imageRef = track;
    toggle.activeSprite = Sprite::Load("ui/switch_on");
    toggle.disableSprite = Sprite::Load("ui/switch_off");
    return toggle;
}

/// A row of link buttons, which hides with them.
void LinksRow(const Component& column) {
    RectTransform& row = Node(column, "Links row", {.size = ROW_SIZE});
    row.Object().AddComponent<SettingsElementsGroup>();
    row.Object().AddComponent<HorizontalLayoutGroup>();
    // The privacy link's name is the longest in every language, so its button takes the larger share and
    // its text need not shrink far below the others'.
    const auto link = [&]<class Link>(const std::string& name, float share) -> Link& {
        const float width = ROW_SIZE.x * share;
        RectTransform& cell = Node(row, name + " cell", {.size = {width, ROW_SIZE.y}});
        Button& button = TextButton(cell, name, Key(name), ButtonStyle::Neutral, {.size = {width - 12, 140}});
        return button.Object().AddComponent<Link>();
    };
    link.operator()<SettingsPrivacyButton>("Privacy", 0.4f);
    link.operator()<SettingsTermsButton>("Terms", 0.3f);
    link.operator()<SettingsLinkButton>("Help", 0.3f).url = "https://stavoro.example/help";
}

/// Restores what was bought before; the row hides with its button.
void RestoreRow(const Component& column) {
    RectTransform& row = Node(column, "Restore row", {.size = ROW_SIZE});
    row.Object().AddComponent<SettingsElementsGroup>();
    TextButton(row, "Restore purchases", Key("Restore_purchases"), ButtonStyle::Neutral,
               {.size = {ROW_SIZE.x - 12, 140}})
        .Object()
        .AddComponent<SettingsRestoreButton>();
}

} // namespace

void SettingsButton(const Component& parent, const Place& place) {
    IconButton(parent, "Settings", "icons/settings", ButtonStyle::Neutral, place)
        .Object()
        .AddComponent<SettingsPanelButton>();
}

void SettingsPage(const Component& mainCanvas) {
    const RectTransform& root = PageRoot(mainCanvas, "Settings page");
    auto& page = root.Object().AddComponent<UISettings>();
    page.backgroundImage = Dim(root);

    const Image& card = Card(root, {.size = {840, 760}});
    Title(card, Key("Settings"));
    page.panelRectTransform = card.GetRectTransform();
    page.closeButton = CloseButton(card);

    RectTransform& column = Node(card, "Buttons", Fill({0, 116, 0, 88}));
    column.Object().AddComponent<VerticalLayoutGroup>();
    page.contentRectTransform = column;
    ToggleRow<SettingsSoundToggleButton>(column, "Sound", "icons/sound").type = AudioType::Sound;
    ToggleRow<SettingsSoundToggleButton>(column, "Music", "icons/music").type = AudioType::Music;
    ToggleRow<SettingsHapticToggleButton>(column, "Vibration", "icons/vibration");
    LinksRow(column);
    RestoreRow(column);
}

} // namespace Scenes

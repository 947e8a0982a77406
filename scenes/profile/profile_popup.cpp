/*
 * Builds the popup in which the player edits a name and picks an avatar, and hands its parts to
 * UIProfileChange. The dim is the root and carries that component, and the card with the name
 * field, hint, avatar grid and save button hangs under it. The grid's manager and the popup hold
 * each other, so the popup component is created first and passed to AvatarGrid. The finished tree
 * is switched off before it is returned.
 */
#include "scenes/profile/profile_popup.h"

#include "live/profile/profile_images.h"
#include "platform/ui/controls/scroll_rect.h"
#include "platform/ui/layout/fitters.h"
#include "platform/ui/layout/layout_group.h"
#include "scenes/kit/palette.h"

namespace Scenes {
namespace {

using Pellio::AvatarScrollViewManager;
using Pellio::UIProfileChange;

constexpr float CARD_WIDTH = 920;
constexpr float CARD_HEIGHT = 1420;
constexpr float AVATAR_CELL = 184;
constexpr float AVATAR_SPACING = 22;
constexpr int AVATAR_COLUMNS = 4;
/// The name field's own limit, which the hint under it names.
constexpr int NAME_CHARACTER_LIMIT = 10;
constexpr Color QUIET_INK = Color::Hex(0x6E6890);

/// One avatar to choose: its picture first, then the mark that it is the chosen one.
Prefab AvatarButtonTemplate() {
    return Prefab(
        "Avatar",
        [](GameObject& root) {
            auto& rect = RectTransform::Of(root);
            rect.SetSizeDelta(Vector2(AVATAR_CELL));
            auto& frame = root.AddComponent<Image>();
            frame.sprite = Sprite::Load("ranking/avatar_frame");
            frame.preserveAspect = true;
            // The frame is the surface that receives the touches for the button on the same
            // object.
            frame.raycastTarget = true;
            root.AddComponent<Button>();
            // The picture is 184 - 26 = 158 units wide, which leaves 13 units of frame showing on
            // each side.
            Picture(frame, "avatars/1", {.size = Vector2(AVATAR_CELL - 26)});

            RectTransform& mark = Node(frame, "Chosen");
            // Negative insets push the ring 8 units out past the mark on every side, so it
            // surrounds the avatar instead of covering it.
            Image& ring = Panel(mark, "ui/rounded_outline", Fill(Insets::All(-8)));
            ring.color = Palette::GOLD;
            Picture(mark, "icons/tick", {.size = {76, 76}, .anchor = Anchor::TOP_RIGHT, .at = {-10, -10}});
            mark.Object().SetActive(false);
        },
        [](std::string name, Transform* parent) -> GameObject& {
            return GameObject::Create<RectTransform>(std::move(name), parent);
        });
}

/// The scrolling grid of avatars, filled when it first starts.
AvatarScrollViewManager& AvatarGrid(const Component& card, UIProfileChange& popup) {
    // On a card 1420 high the insets leave 1420 - 560 - 290 = 570 units. With the padding of 16,
    // two full rows fit and 142 units of the third, which shows that there is more to scroll to.
    RectTransform& viewport = Node(card, "Avatars", Fill({60, 560, 60, 290}));
    viewport.Object().AddComponent<RectMask>();
    viewport.Object().AddComponent<Image>().color = Color::Clear();
    auto& scroll = viewport.Object().AddComponent<ScrollRect>();
    scroll.horizontal = false;
    RectTransform& content =
        Node(viewport, "Grid", {.size = {0, 0}, .anchor = Anchor::TOP, .stretchX = true});
    // Pinned by its top edge, the content grows downwards as rows are added and the first row
    // stays where it is.
    content.SetPivot({0.5f, 1});
    scroll.content = content;
    auto& grid = content.Object().AddComponent<GridLayoutGroup>();
    grid.cellSize = Vector2(AVATAR_CELL);
    grid.spacing = Vector2(AVATAR_SPACING);
    grid.columnCount = AVATAR_COLUMNS;
    grid.padding = {0, 16, 0, 16};
    grid.childAlignment = {0.5f, 1};
    // The content starts with no height. The fitter gives it the height the grid asks for, and
    // without that the scroll view would have no range to move through.
    content.Object().AddComponent<ContentSizeFitter>().verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;

    // The last row in sight fades into the card instead of being cut along a straight line.
    Panel(viewport, "ui/fade_up",
          {.size = {0, 90}, .anchor = Anchor::BOTTOM, .at = {0, 45}, .stretchX = true})
        .color = Palette::CREAM;

    auto& manager = viewport.Object().AddComponent<AvatarScrollViewManager>();
    manager.contentParent = content;
    manager.avatarButtonTemplate = AvatarButtonTemplate();
    manager.uIProfileChange = popup;
    return manager;
}

} // namespace

UIProfileChange& ProfilePopup(const Component& parent) {
    Image& dim = Dim(parent);
    dim.Object().name = "Profile popup";
    auto& popup = dim.Object().AddComponent<UIProfileChange>();
    popup.backFade = Corvane::UIFadeAnimation(Ref<Component>(dim));
    // Catches touches beside the card, so that they do not reach the page behind the popup.
    dim.raycastTarget = true;

    Image& card = Card(dim, {.size = {CARD_WIDTH, CARD_HEIGHT}, .at = {0, 40}});
    popup.panelScalable = Corvane::UIScaleAnimation(Ref<Component>(card));
    Title(card, Key("Profile_title"));
    popup.smallCloseButton = CloseButton(card);

    Label(card, Key("Profile_name"), 46, {.size = {760, 64}, .anchor = Anchor::TOP, .at = {0, -200}},
          LabelStyle::Ink);
    Image& field = Panel(card, "ui/inset", {.size = {720, 136}, .anchor = Anchor::TOP, .at = {0, -300}});
    field.Object().name = "Name field";
    field.raycastTarget = true;
    auto& input = field.Object().AddComponent<InputField>();
    input.characterLimit = NAME_CHARACTER_LIMIT;
    // The right inset of 110 keeps a long name clear of the pencil, which covers 24 to 96 units
    // from that edge.
    Text& name = Label(field, {}, 66, Fill({40, 14, 110, 14}), LabelStyle::Ink);
    // The same Text goes to the input field and to the popup, so both work on one label and what
    // is typed needs no copying between them.
    input.textComponent = name;
    popup.inputField = input;
    popup.inputNameText = name;
    Picture(field, "icons/edit", {.size = {72, 72}, .anchor = Anchor::RIGHT, .at = {-60, 0}});

    Text& hint =
        Label(card, {}, 36, {.size = {780, 56}, .anchor = Anchor::TOP, .at = {0, -410}}, LabelStyle::Ink);
    hint.color = QUIET_INK;
    hint.Object().name = "Name hint";
    popup.descriptionText = hint;

    Label(card, Key("Profile_choose_avatar"), 46, {.size = {760, 64}, .anchor = Anchor::TOP, .at = {0, -500}},
          LabelStyle::Ink);
    popup.avatarScrollViewManager = AvatarGrid(card, popup);

    Button& save = TextButton(card, "Save", Key("Save"), ButtonStyle::Confirm,
                              {.size = {520, 176}, .anchor = Anchor::BOTTOM, .at = {0, 150}});
    popup.saveButton = save;
    // Both looks are given to the popup in advance, so it can switch the save button between them
    // by changing its sprite.
    popup.enabledSprite = Sprite::Load("ui/button_green");
    popup.disabledSprite = Sprite::Load("ui/button_gray");
    dim.Object().SetActive(false);
    return popup;
}

} // namespace Scenes

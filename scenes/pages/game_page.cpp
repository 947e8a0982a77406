/*
 * Builds the in-level page: the buttons, coin counter and level plate under the safe area, and two
 * confirmation pop-ups over the whole page. QuitPopUp makes both pop-ups, which differ only in
 * name, string keys and icon, and each is stored on the page. What the buttons do is left to
 * UIGame and UILevelQuitPopUp.
 */
#include "scenes/pages/game_pages.h"
#include "scenes/pages/pages.h"
#include "screens/game/ui_game.h"

namespace Scenes {
namespace {

constexpr Vector2 TOP_BUTTON{128, 128};
constexpr Vector2 CARD{860, 700};
constexpr Vector2 CARD_BUTTON{520, 170};

/// A confirmation card over a dimmed page: a press outside it cancels, as its cross does.
UILevelQuitPopUp& QuitPopUp(const Component& page, std::string name, const std::string& title,
                            const std::string& text, const std::string& confirm, std::string_view icon) {
    RectTransform& root = Node(page, std::move(name));
    Image& dim = Dim(root);
    dim.raycastTarget = true;
    auto& popup = root.Object().AddComponent<UILevelQuitPopUp>();
    // The whole backdrop is one big cancel button. The card is created later as its sibling, so it
    // lies over that button and is not part of it.
    popup.closeBigButton = dim.Object().AddComponent<Button>();

    const Image& card = Card(root, {.size = CARD});
    Title(card, Key(title));
    popup.closeSmallButton = CloseButton(card);
    Picture(card, icon, {.size = {150, 150}, .anchor = Anchor::TOP, .at = {0, -250}}).color = Palette::SKY;
    Label(card, Key(text), 52, {.size = {700, 170}, .at = {0, -40}}, LabelStyle::Ink);
    // The confirm string is both the object's name and the string-table key, so changing it
    // changes the label too.
    popup.confirmButton = IconTextButton(card, confirm, icon, Key(confirm), ButtonStyle::Danger,
                                         {.size = CARD_BUTTON, .anchor = Anchor::BOTTOM, .at = {0, 150}});
    return popup;
}

} // namespace

UIGame& GamePage(const Component& mainCanvas) {
    RectTransform& root = PageRoot(mainCanvas, "Game page");
    auto& page = root.Object().AddComponent<UIGame>();

    RectTransform& safe = Node(root, "Safe area");
    page.safeZoneTransform = safe;
    page.mainMenuButton = IconButton(safe, "Menu", "icons/home", ButtonStyle::Neutral,
                                     {.size = TOP_BUTTON, .anchor = Anchor::TOP_LEFT, .at = {100, -250}});
    page.replayButton = IconButton(safe, "Replay", "icons/replay", ButtonStyle::Neutral,
                                   {.size = TOP_BUTTON, .anchor = Anchor::TOP_RIGHT, .at = {-100, -250}});

    CoinCounter(safe, {.size = {280, 84}, .anchor = Anchor::TOP_LEFT, .at = {210, -96}});
    const Image& plate = Panel(safe, "ui/pill", {.size = {330, 96}, .anchor = Anchor::TOP, .at = {0, -96}});
    plate.Object().name = "Level";
    page.levelText = Label(plate, {}, 56, Fill({30, 6, 30, 6}));

    // The pop-ups are children of the page root, created after the safe area, so they cover its
    // buttons and ignore its insets.
    page.restartLevelPopUp =
        QuitPopUp(root, "Restart popup", "Restart_title", "Restart_text", "Restart", "icons/replay");
    page.exitGamePopUp = QuitPopUp(root, "Quit popup", "Quit_title", "Quit_text", "Quit", "icons/home");
    return page;
}

} // namespace Scenes

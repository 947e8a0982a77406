/*
 * Builds the menu and level pages in one call and holds small parts that pages share. The
 * composite parts are laid out from the size of the `Place` they are given, so their insets follow
 * the caller's rectangle. The mirroring component follows the language for as long as it is
 * enabled.
 */
#include "scenes/pages/game_pages.h"

#include "framework/language/smart_string_manager.h"
#include "platform/text/localization.h"

namespace Scenes {

UIGame& GamePages(const Component& mainCanvas) {
    MainMenuPage(mainCanvas);
    UIGame& game = GamePage(mainCanvas);
    LevelCompletePage(mainCanvas);
    LevelFailedPage(mainCanvas);
    return game;
}

// Turns at once as well as on a change: the subscription ends on disabling, so a language chosen
// meanwhile would otherwise be missed.
void PointsTheReadingWay::WhenEnabled() {
    Turn();
    Localization::SelectedLocaleChanged().Add(this, [this](const Locale&) { Turn(); });
}

void PointsTheReadingWay::WhenDisabled() {
    Localization::SelectedLocaleChanged().Remove(this);
}

void PointsTheReadingWay::Turn() {
    Vector3 scale = GetTransform().LocalScale();
    // The sign goes on the absolute value, so repeated turns never undo each other.
    scale.x =
        std::abs(scale.x) * (Pellio::Language::SmartStringManager::IsRightToLeftLanguage() ? -1.0f : 1.0f);
    GetTransform().SetLocalScale(scale);
}

void PlaceRect(RectTransform& rect, const Place& place) {
    rect.SetAnchors({place.stretchX ? 0 : place.anchor.x, place.stretchY ? 0 : place.anchor.y},
                    {place.stretchX ? 1 : place.anchor.x, place.stretchY ? 1 : place.anchor.y});
    rect.SetSizeDelta(place.size);
    rect.SetAnchoredPosition(place.at);
}

Button& IconTextButton(const Component& parent, std::string name, std::string_view icon, const Words& words,
                       ButtonStyle style, const Place& place) {
    Button& button = TextButton(parent, std::move(name), words, style, place);
    // On a button 170 tall the icon is 110 wide and spans 30 to 140 from the left; the label
    // starts at 154.
    const float iconSize = std::min(place.size.y - 60, 130.0f);
    // The label gives the icon room on the left and stays centred in what is left.
    PlaceRect(RectTransform::Of(button.GetTransform().Child(0).Object()), Fill({iconSize + 44, 14, 30, 34}));
    Picture(button, icon,
            {.size = {iconSize, iconSize}, .anchor = Anchor::LEFT, .at = {iconSize / 2 + 30, 10}});
    return button;
}

Text& LevelPill(const Component& parent, const Place& place) {
    constexpr float GAP = 8;
    constexpr float EDGE = 24;
    const Image& pill = Panel(parent, "ui/pill", place);
    pill.Object().name = "Level pill";
    // For a pill 400 wide each half is 168, so the texts end 24 from the edges and stand 16 apart
    // around the middle.
    const Vector2 half{place.size.x / 2 - EDGE - GAP, place.size.y - 12};
    Text& word = Label(pill, Key("LEVEL"), 56, {.size = half, .at = {-half.x / 2 - GAP, 0}});
    word.alignment = TextAlignment::Right;
    Text& number = Label(pill, {}, 56, {.size = half, .at = {half.x / 2 + GAP, 0}});
    number.alignment = TextAlignment::Left;
    number.Object().name = "Level number";
    return number;
}

} // namespace Scenes

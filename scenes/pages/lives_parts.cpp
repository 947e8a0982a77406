/*
 * Builds the lives counter and the add-lives popup. LivesCounter takes the popup as an optional
 * pointer, so the popup has to be built first wherever the counter should offer its plus button.
 * Both functions return the component with its fields filled in, and the changing texts start
 * empty.
 */
#include "scenes/pages/lives_parts.h"
#include "scenes/kit/palette.h"
#include "scenes/pages/game_pages.h"
#include "scenes/pages/pages.h"

namespace Scenes {
namespace {

// The popup's card is 1000 high, so with its centre here its top edge is at -1700.
constexpr float HIDDEN_BELOW = -2200;

} // namespace

LivesIndicator& LivesCounter(const Component& parent, const Place& place, AddLivesPanel* panel) {
    Image& pill = Panel(parent, "ui/pill", place);
    pill.Object().name = "Lives";
    auto& indicator = pill.Object().AddComponent<LivesIndicator>();

    // Stands out of the pill by 40 on the left, since its centre is 18 inside and half its width
    // is 58.
    const Image& heart =
        Picture(pill, "icons/heart", {.size = {116, 116}, .anchor = Anchor::LEFT, .at = {18, 4}});
    indicator.livesCountText = Label(heart, {}, 50, Fill({16, 18, 16, 26}));
    indicator.livesCountText->Object().name = "Lives count";
    // Has the heart's place and size and is drawn later, so it covers the heart and its count once
    // switched on.
    indicator.infinityImage =
        Picture(pill, "icons/heart_infinite", {.size = {116, 116}, .anchor = Anchor::LEFT, .at = {18, 4}});
    indicator.infinityImage->Object().SetActive(false);

    // Stretched across the pill; its insets leave room for the heart and, while it shows, the button.
    indicator.durationText = Label(pill, {}, 46, Fill({70, 8, 38, 8}));
    indicator.durationText->Object().name = "Lives time";

    indicator.addLivesPanel = panel;
    // Without a panel there is nothing to open: no button is made and addButton stays unset. With
    // one, the button exists but starts hidden.
    if (panel) {
        Button& add = IconButton(pill, "Add lives", "icons/plus", ButtonStyle::Confirm,
                                 {.size = {MIN_TARGET, MIN_TARGET}, .anchor = Anchor::RIGHT, .at = {-30, 0}});
        indicator.addButton = add;
        add.Object().SetActive(false);
    }
    return indicator;
}

AddLivesPanel& AddLivesPopup(const Component& mainCanvas) {
    RectTransform& root = PageRoot(mainCanvas, "Add lives panel");
    Image& dim = Dim(root, 0.7f);
    dim.raycastTarget = true;

    auto& popup = root.Object().AddComponent<AddLivesPanel>();
    popup.backgroundImage = dim;
    // Copied only after Dim has coloured the backdrop, so that the popup keeps the full-strength
    // colour.
    popup.backColor = dim.color;

    Image& card = Card(root, {.size = {860, 1000}, .at = {0, -40}});
    popup.panel = card.GetRectTransform();
    popup.hidePos = {0, HIDDEN_BELOW, 0};
    Title(card, Key("Lives_title"));
    popup.closeButton = CloseButton(card);

    const Image& heart =
        Picture(card, "icons/heart", {.size = {270, 270}, .anchor = Anchor::TOP, .at = {0, -320}});
    popup.livesAmountText = Label(heart, {}, 120, Fill({40, 50, 40, 70}));
    popup.livesAmountText->Object().name = "Lives amount";

    Label(card, Key("Lives_next"), 50, {.size = {700, 80}, .at = {0, -50}}, LabelStyle::Ink);
    const Image& well = Panel(card, "ui/inset", {.size = {360, 110}, .at = {0, -150}});
    Picture(well, "icons/clock", {.size = {80, 80}, .anchor = Anchor::LEFT, .at = {60, 0}}).color =
        Palette::SKY;
    popup.timeText = Label(well, {}, 60, Fill({110, 10, 30, 10}), LabelStyle::Ink);
    popup.timeText->Object().name = "Lives next time";

    popup.button = IconTextButton(card, "Get a life", "icons/video", Key("Lives_watch"), ButtonStyle::Offer,
                                  {.size = {600, 180}, .anchor = Anchor::BOTTOM, .at = {0, 140}});
    popup.lifeRecievedAudio = AudioClip::Load("life");
    root.Object().SetActive(false);
    return popup;
}

} // namespace Scenes

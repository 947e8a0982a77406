#include "scenes/pages/pages.h"

#include "platform/ui/layout/fitters.h"

namespace Scenes {
namespace {

/// The button that leads to the shop sits on the pill's right end, half over it.
constexpr float SHOP_BUTTON_ROOM = MIN_TARGET / 2 + 6;

} // namespace

RectTransform& PageRoot(const Component& mainCanvas, std::string name) {
    RectTransform& root = Node(mainCanvas, std::move(name));
    root.Object().AddComponent<Canvas>();
    root.Object().AddComponent<GraphicRaycaster>();
    return root;
}

RectTransform& CentredContent(const Component& safe) {
    // The safe area of 1080 x 1920 less the banner's strip, on the smallest screen of that shape.
    constexpr Vector2 PHONE_CONTENT{1080, 1740};
    RectTransform& content = Node(safe, "Content", {.size = PHONE_CONTENT});
    auto& fitter = content.Object().AddComponent<AspectRatioFitter>();
    fitter.aspectMode = AspectRatioFitter::AspectMode::FitInParent;
    fitter.aspectRatio = PHONE_CONTENT.x / PHONE_CONTENT.y;
    return content;
}

void SkyBackdrop(const Component& root) {
    Image& sky = Node(root, "Backdrop").Object().AddComponent<Image>();
    sky.color = SkyColor();
    sky.raycastTarget = true;
    Backdrop(root, "ui/page_pattern");
}

void PageTitle(const Component& safe, const Words& title) {
    Image& ribbon = Panel(safe, "ui/ribbon", {.size = {760, 170}, .anchor = Anchor::TOP, .at = {0, -210}});
    Label(ribbon, title, 84, Fill({100, 14, 100, 52}));
}

CurrencyUIPanelSimple& CoinCounter(const Component& parent, const Place& place, bool leadsToShop) {
    const PillCounter pill = Pill(parent, "Coins", "icons/coin", place);
    auto& counter = pill.root.Object().AddComponent<CurrencyUIPanelSimple>();
    counter.icon = pill.icon;
    counter.text = pill.amount;
    counter.updateOnChange = true;
    counter.useFormattedAmount = true;
    if (leadsToShop) {
        // The amount makes room for the button at the pill's right end.
        pill.amount.GetRectTransform().Stretch({80, 6, SHOP_BUTTON_ROOM, 6});
        counter.addButton =
            IconButton(pill.root, "Buy coins", "icons/plus", ButtonStyle::Confirm,
                       {.size = {MIN_TARGET, MIN_TARGET}, .anchor = Anchor::RIGHT, .at = {0, 0}});
    }
    return counter;
}

} // namespace Scenes

#include "scenes/pages/pages.h"

namespace Scenes {

RectTransform& PageRoot(const Component& mainCanvas, std::string name) {
    RectTransform& root = Node(mainCanvas, std::move(name));
    root.Object().AddComponent<Canvas>();
    root.Object().AddComponent<GraphicRaycaster>();
    return root;
}

CurrencyUIPanelSimple& CoinCounter(const Component& parent, const Place& place) {
    const PillCounter pill = Pill(parent, "Coins", "icons/coin", place);
    auto& counter = pill.root.Object().AddComponent<CurrencyUIPanelSimple>();
    counter.icon = pill.icon;
    counter.text = pill.amount;
    counter.updateOnChange = true;
    counter.useFormattedAmount = true;
    return counter;
}

} // namespace Scenes

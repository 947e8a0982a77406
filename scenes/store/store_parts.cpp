/*
 * Builds a buy button out of an ordinary text button and hands the button's own picture and text,
 * with an added spinner, to the IAPButton component it returns.
 */
#include "scenes/store/store_parts.h"

namespace Scenes {

Pellio::IAPButton& PurchaseButton(const Component& parent, std::string name, const Place& place) {
    // Created without text, since this label is to carry the price.
    Button& button = TextButton(parent, std::move(name), {}, ButtonStyle::Confirm, place);
    auto& purchase = button.Object().AddComponent<Pellio::IAPButton>();
    purchase.button = button;
    purchase.backImage = button.Object().GetComponent<Image>();
    purchase.priceText = *button.Object().GetComponentInChildren<Text>();
    Image& spinner = Picture(button, "ui/spinner", {.size = {90, 90}});
    spinner.color = Palette::CREAM;
    purchase.loadingObject = spinner.Object();
    return purchase;
}

} // namespace Scenes

/*
 * Builds the test store's purchase dialog in code, on a canvas of its own: a dimmed backdrop, a
 * sheet with the product's title and price, and two buttons. The answer callback is handed on
 * together with the canvas root, so nothing here waits for the player and the call returns at
 * once.
 */
#include "scenes/store/test_purchase_sheet.h"

#include "scenes/kit/kit.h"
#include "scenes/sorting_orders.h"

#include <fmt/format.h>

namespace Scenes {
namespace {

/// Above the loading panel that waits for the answer, below the test ads.
constexpr int TEST_STORE_ORDER = SortingOrder::TEST_ADS - 1;

} // namespace

void AskTestPurchase(const Platform::StoreProduct& product, std::function<void(bool buy)> answer) {
    RectTransform& root = RectTransform::Create("Test purchase");
    ScreenCanvas(root, TEST_STORE_ORDER);
    const Image& dim = Dim(root, 0.55f);

    // A sheet along the bottom edge, as a phone's store shows it.
    Image& sheet =
        Panel(dim, "ui/tile", {.size = {0, 760}, .anchor = Anchor::BOTTOM, .at = {0, 380}, .stretchX = true});
    sheet.color = Palette::CREAM;
    // The sheet takes presses itself, so that one beside the buttons stops here.
    sheet.raycastTarget = true;

    Image& ribbon = Panel(sheet, "ui/badge", {.size = {620, 96}, .anchor = Anchor::TOP, .at = {0, -80}});
    ribbon.color = Palette::GOLD;
    Label(ribbon, Key("Test_store_title"), 48, Fill(Insets::All(10)), LabelStyle::Ink);
    Label(sheet, {product.title}, 70, {.size = {900, 110}, .anchor = Anchor::TOP, .at = {0, -210}},
          LabelStyle::Ink);
    // Whole units and cents are split by integer arithmetic, and the cents are padded to two
    // digits: 499 in USD gives "USD 4.99", and 1205 gives "USD 12.05", not "12.5".
    const std::string price = fmt::format("{} {}.{:02}", product.isoCurrencyCode, product.priceCents / 100,
                                          product.priceCents % 100);
    Label(sheet, {price}, 64, {.size = {600, 100}, .anchor = Anchor::TOP, .at = {0, -320}}, LabelStyle::Ink);
    Label(sheet, Key("Test_store_note"), 38, {.size = {900, 70}, .anchor = Anchor::TOP, .at = {0, -410}},
          LabelStyle::Ink);

    Button& cancel = TextButton(sheet, "Cancel", Key("Test_store_cancel"), ButtonStyle::Neutral,
                                {.size = {420, 170}, .anchor = Anchor::BOTTOM, .at = {-240, 150}});
    Button& buy = TextButton(sheet, "Buy", Key("Test_store_buy"), ButtonStyle::Confirm,
                             {.size = {420, 170}, .anchor = Anchor::BOTTOM, .at = {240, 150}});

    // Comes last because it needs both finished buttons.
    AnswerOnce(root, cancel, buy, std::move(answer));
}

} // namespace Scenes

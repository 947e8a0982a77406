/*
 * Builds the rating popup on a root that the caller supplies, giving it a canvas in the rating
 * popup's sorting order and handing the two buttons to the `RateApp` component; the stars are only
 * pictures.
 */
#include "scenes/pages/rate_app_popup.h"

#include "monetisation/review/rating_service.h"
#include "scenes/kit/kit.h"
#include "scenes/sorting_orders.h"

namespace Scenes {
namespace {

constexpr int STARS = 5;
constexpr float STAR_SIZE = 130;
constexpr float STAR_GAP = 150;

} // namespace

void BuildRateAppPopup(RectTransform& root) {
    ScreenCanvas(root, SortingOrder::RATING_POPUP);
    auto& popup = root.Object().AddComponent<RateApp>();

    const Image& dim = Dim(root);
    const Image& card = Card(dim, {.size = {900, 860}});
    Title(card, Key("Rate_title"));
    Label(card, Key("Rate_text"), 54, {.size = {760, 180}, .at = {0, 190}}, LabelStyle::Ink);
    // The middle star has index 2, so the centres run from -300 to 300 with 20 between pictures.
    // The whole-number division centres the row only for an odd count.
    for (int star = 0; star < STARS; ++star) {
        Image& picture = Picture(card, "icons/star",
                                 {.size = {STAR_SIZE, STAR_SIZE}, .at = {(star - STARS / 2) * STAR_GAP, 10}});
        picture.color = Palette::GOLD;
    }
    popup.rateButton =
        TextButton(card, "Rate", Key("Rate"), ButtonStyle::Confirm, {.size = {520, 170}, .at = {0, -220}});
    popup.closeButton = CloseButton(card);
}

} // namespace Scenes

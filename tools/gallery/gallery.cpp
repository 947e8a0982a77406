/*
 * Builds the full list of gallery states from a few defined here and the lists of the other
 * groups. Each state pairs a name with a function that drives a Player, and the ones here run
 * nothing until that function is called. The gallery's main then filters by name prefix, makes a
 * new Player from the state's setup, calls the function and draws a frame. Names become PNG file
 * names, so two equal names would overwrite one picture.
 */
#include "tools/gallery/gallery.h"

#include "framework/effects/floating_cloud.h"
#include "framework/language/language_utils.h"
#include "framework/ui/system_message.h"
#include "tests/player/board_player.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

void ShowToast(Player& player) {
    SystemMessage::ShowMessage(LanguageUtils::GetLocaleString("Network_error"));
    // The picture is taken once this function returns, so the wait decides which moment of the
    // toast is drawn.
    player.Wait(0.5s);
}

void ShowLoadingPanel(Player& player) {
    SystemMessage::ShowLoadingPanel();
    SystemMessage::ChangeLoadingMessage(LanguageUtils::GetLocaleString("Payment_in_progress"));
    player.Wait(0.5s);
}

void ShowCoinCloud(Player& player) {
    RectTransform& counter = RectTransform::Of(*player.Find("Coins"));
    FloatingCloud::SpawnCurrency("Coins", *counter.ParentRect(), counter, 20, "");
    player.Wait(1s);
}

void OpenSettings(Player& player) {
    player.Tap("Settings");
    player.Wait(0.5s);
    player.Tap("Music");
    player.Wait(0.5s);
}

} // namespace

// The empty suffix keeps the plain name: "menu_mission" yields menu_mission, menu_mission_tall and
// menu_mission_tablet. A --size option later replaces all three screens.
std::vector<GalleryState> AtEveryAspect(const GalleryState& state) {
    const struct {
        std::string_view suffix;
        Vector2Int screen;
    } aspects[] = {{"", {540, 960}}, {"_tall", {540, 1170}}, {"_tablet", {720, 960}}};
    std::vector<GalleryState> states;
    for (const auto& [suffix, screen] : aspects) {
        // The reference holds only until the next emplace_back, which may reallocate the vector.
        GalleryState& copy = states.emplace_back(state);
        copy.name += suffix;
        copy.setup.screen = screen;
    }
    return states;
}

void TapPassenger(Player& player, Corvane::Stavoro::ElementPosition cell) {
    // EXPECT_TRUE does not stop the run, so the picture is still drawn and main returns 1 at the
    // end.
    EXPECT_TRUE(TapCell(player, cell)) << "the passenger on " << cell.ToString() << " stayed";
}

std::vector<GalleryState> GalleryStates() {
    std::vector<GalleryState> states = {
        {"loading", [](Player& player) { player.Wait(1s); }, {.skipLoading = false}},
        {"toast", ShowToast},
        {"loading_panel", ShowLoadingPanel},
        {"coin_cloud", ShowCoinCloud},
        {"settings", OpenSettings},
    };
    // The order of these calls is the order in which main draws the groups.
    std::ranges::move(PageGalleryStates(), std::back_inserter(states));
    std::ranges::move(PowerUpGalleryStates(), std::back_inserter(states));
    std::ranges::move(BoardStates(), std::back_inserter(states));
    std::ranges::move(DockGalleryStates(), std::back_inserter(states));
    std::ranges::move(EffectGalleryStates(), std::back_inserter(states));
    std::ranges::move(LivesGalleryStates(), std::back_inserter(states));
    std::ranges::move(StoreGalleryStates(), std::back_inserter(states));
    std::ranges::move(SkinStoreGalleryStates(), std::back_inserter(states));
    std::ranges::move(MapGalleryStates(), std::back_inserter(states));
    std::ranges::move(ServicesGalleryStates(), std::back_inserter(states));
    std::ranges::move(RankingGalleryStates(), std::back_inserter(states));
    std::ranges::move(PromoGalleryStates(), std::back_inserter(states));
    std::ranges::move(MissionGalleryStates(), std::back_inserter(states));
    return states;
}

} // namespace Testing

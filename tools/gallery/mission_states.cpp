// The main menu's mission bar, and the list of the season's missions partway through a season.

#include "live/season/challenge_manager.h"
#include "tools/gallery/gallery.h"

namespace Testing {
namespace {

/// A first launch starts the tutorial level; this leaves it for the menu.
void Menu(Player& player) {
    player.Wait(1s);
    player.Tap("Menu");
    player.Tap("Quit");
    player.Wait(2s);
}

/// Four missions done and some progress on the fifth, as after a few days of play.
void PartwayThroughTheSeason(Player& player) {
    Pellio::SeasonInfo& season =
        Pellio::ChallengeManager::Instance()->CurrentSeasonHandler().GetCurrentSeasonInfo();
    season.currentChallengeIndex = 4;
    season.currentChallengeProgress = season.challenges[4].challengeCount / 2;
    player.Tap("Menu");
    player.Tap("Quit");
    player.Wait(2s);
}

} // namespace

std::vector<GalleryState> MissionGalleryStates() {
    std::vector<GalleryState> states = AtEveryAspect({"menu_mission", Menu});
    std::ranges::move(AtEveryAspect({"mission_list",
                                     [](Player& player) {
                                         player.Wait(1s);
                                         PartwayThroughTheSeason(player);
                                         player.Tap("Mission slider");
                                         player.Wait(1s);
                                     }}),
                      std::back_inserter(states));
    return states;
}

} // namespace Testing

// The ranking page's two boards and the profile popup, each on a phone of 9:16, a taller one of 9:19.5 and a
// tablet of 3:4.

#include "tests/player/keen_player.h"
#include "tools/gallery/gallery.h"

namespace Testing {
namespace {

void OpenRanking(Player& player) {
    player.LeaveTheTutorial();
    player.Tap("Ranking tab");
    player.Wait(2s);
}

void OpenProfile(Player& player) {
    player.LeaveTheTutorial();
    player.Tap("Profile");
    player.Wait(1s);
}

} // namespace

std::vector<GalleryState> RankingGalleryStates() {
    const GalleryState states[] = {
        {"ranking_weekly", OpenRanking, KeenPlayer()},
        {"ranking_all_time",
         [](Player& player) {
             OpenRanking(player);
             player.Tap("AllTimeToggle");
             player.Wait(2s);
         },
         KeenPlayer()},
        // A new player ranks past the all-time board's 200 rows.
        {"ranking_all_time_new",
         [](Player& player) {
             OpenRanking(player);
             player.Tap("AllTimeToggle");
             player.Wait(2s);
         }},
        {"profile_popup", OpenProfile, KeenPlayer()},
    };
    std::vector<GalleryState> all;
    for (const GalleryState& state : states) std::ranges::move(AtEveryAspect(state), std::back_inserter(all));
    return all;
}

} // namespace Testing

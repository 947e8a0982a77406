// The lives on the menu, counting down and infinite, the add-lives panel, and the tab bar on the skin store
// and the store.

#include "screens/lives/lives_manager.h"
#include "tools/gallery/gallery.h"

namespace Testing {
namespace {

using Corvane::LivesManager;

/// A first launch starts the tutorial level; this leaves it for the menu, with two lives spent.
void MenuWithTwoLivesLeft(Player& player) {
    player.LeaveTheTutorial();
    for (int i = 0; i < 3; ++i) LivesManager::RemoveLife();
    player.Wait(40s);
}

} // namespace

std::vector<GalleryState> LivesGalleryStates() {
    return {
        {"menu_lives", MenuWithTwoLivesLeft},
        {"menu_lives_infinite",
         [](Player& player) {
             MenuWithTwoLivesLeft(player);
             LivesManager::StartInfiniteLives(90 * 60);
             player.Wait(1s);
         }},
        {"add_lives_panel",
         [](Player& player) {
             MenuWithTwoLivesLeft(player);
             player.Tap("Add lives");
             player.Wait(0.5s);
         }},
        {"tab_bar_skins",
         [](Player& player) {
             MenuWithTwoLivesLeft(player);
             player.Tap("Skins tab");
             player.Wait(1s);
         }},
        {"tab_bar_shop",
         [](Player& player) {
             MenuWithTwoLivesLeft(player);
             player.Tap("Shop tab");
             player.Wait(1.5s);
         }},
        {"add_lives_panel_empty",
         [](Player& player) {
             MenuWithTwoLivesLeft(player);
             for (int i = 0; i < 2; ++i) LivesManager::RemoveLife();
             player.Tap("Play");
             player.Wait(0.5s);
         }},
    };
}

} // namespace Testing

#pragma once

#include "gameplay/levels/level_data.h"
#include "tests/player/player.h"

#include <vector>

namespace Testing {

/// A named moment of the game, and how a player gets there from a first launch.
struct GalleryState {
    std::string name;
    std::function<void(Player&)> reach;
    PlayerSetup setup;
};

std::vector<GalleryState> GalleryStates();

/// Taps the passenger on the cell and records a failure, which the gallery exits with, when it does not
/// set off: a state reached through a missed tap would be drawn under a name it does not show.
void TapPassenger(Player& player, Corvane::Stavoro::ElementPosition cell);

/// The state on a phone of 9:16, and as "_tall" on one of 9:19.5 and as "_tablet" on a tablet of 3:4.
std::vector<GalleryState> AtEveryAspect(const GalleryState& state);

/// The level map behind the menu.
std::vector<GalleryState> MapGalleryStates();

/// The pages that a level opens and closes on.
std::vector<GalleryState> PageGalleryStates();

/// The board's states, listed among the others.
std::vector<GalleryState> BoardStates();

/// The tutorial pointer and the power-up panels.
std::vector<GalleryState> PowerUpGalleryStates();

/// The dock's and the buses' states.
std::vector<GalleryState> DockGalleryStates();

/// The special effects, the spawner and the wall on the board.
std::vector<GalleryState> EffectGalleryStates();

/// The lives on the menu, the add-lives panel and the tab bar.
std::vector<GalleryState> LivesGalleryStates();
/// The store page, its packs and the purchase sheet.
std::vector<GalleryState> StoreGalleryStates();

/// The skin store and the environments.
std::vector<GalleryState> SkinStoreGalleryStates();

/// The consent form, the outside networks' ads and the rating popup.
std::vector<GalleryState> ServicesGalleryStates();
/// The daily popups: each app's cross-promotion and the shop promotions.
std::vector<GalleryState> PromoGalleryStates();

/// The ranking page's boards and the profile popup.
std::vector<GalleryState> RankingGalleryStates();

/// The main menu's mission bar and the mission list.
std::vector<GalleryState> MissionGalleryStates();

/// Every shipped level's first frame on that screen, each shrunk by the factor, ten to a row, in one
/// picture.
void DrawLevelSheet(const std::string& file, PlayerSetup setup, int shrink);

} // namespace Testing

#pragma once

/// The outermost canvases, from back to front.
namespace Scenes::SortingOrder {
constexpr int PAGES = 0;
/// Over every page and the tab bar, under the rating popup.
constexpr int DAILY_POPUPS = 1000;
/// Over every page and the tab bar, under the loading screen.
constexpr int RATING_POPUP = 1500;
/// A banner is part of the screen that the player sees: over the pages and popups, but under the loading
/// screen, which a first launch's level starts behind.
constexpr int BANNER = 1900;
constexpr int LOADING_SCREEN = 2000;
constexpr int MESSAGES = 3000;
constexpr int TEST_ADS = 9999;
} // namespace Scenes::SortingOrder

#pragma once

/// The outermost canvases, from back to front.
namespace Scenes::SortingOrder {
constexpr int PAGES = 0;
constexpr int LOADING_SCREEN = 2000;
constexpr int MESSAGES = 3000;
constexpr int TEST_ADS = 9999;
} // namespace Scenes::SortingOrder

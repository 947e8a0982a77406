#pragma once

// Small levels that several play tests and the gallery share, as a level file would give them.

#include <string_view>

namespace Testing {

/// One row of three red passengers and a red bus: three taps win it, for 20 coins.
inline constexpr std::string_view ONE_BUS = R"({
  "width": 3, "height": 1, "slotsCount": 5, "coinsReward": 20,
  "elementsData": [
    {"elementType": "Block_Red", "elementPosition": {"x": 0, "y": 0}},
    {"elementType": "Block_Red", "elementPosition": {"x": 1, "y": 0}},
    {"elementType": "Block_Red", "elementPosition": {"x": 2, "y": 0}}
  ],
  "busSpawnQueue": ["Block_Red"]
})";

/// A dock of three that the first three taps fill with colours the blue bus does not want: a loss.
inline constexpr std::string_view NO_MATCH = R"({
  "width": 4, "height": 3, "slotsCount": 3,
  "elementsData": [
    {"elementType": "Block_Red", "elementPosition": {"x": 0, "y": 0}},
    {"elementType": "Block_Green", "elementPosition": {"x": 1, "y": 0}},
    {"elementType": "Block_Yellow", "elementPosition": {"x": 2, "y": 0}},
    {"elementType": "Block_Blue", "elementPosition": {"x": 3, "y": 0}},
    {"elementType": "Block_Red", "elementPosition": {"x": 0, "y": 1}},
    {"elementType": "Block_Green", "elementPosition": {"x": 1, "y": 1}},
    {"elementType": "Block_Yellow", "elementPosition": {"x": 2, "y": 1}},
    {"elementType": "Block_Blue", "elementPosition": {"x": 3, "y": 1}},
    {"elementType": "Block_Red", "elementPosition": {"x": 0, "y": 2}},
    {"elementType": "Block_Green", "elementPosition": {"x": 1, "y": 2}},
    {"elementType": "Block_Yellow", "elementPosition": {"x": 2, "y": 2}},
    {"elementType": "Block_Blue", "elementPosition": {"x": 3, "y": 2}}
  ],
  "busSpawnQueue": ["Block_Blue", "Block_Red", "Block_Green", "Block_Yellow"]
})";

} // namespace Testing

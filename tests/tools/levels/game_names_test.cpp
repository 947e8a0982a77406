// The level tool keeps its own model of the rules, but writes the game's files: each name it reads or
// writes must be the game's, in the same order as the tool's values. A colour, an effect, a direction or a
// seat count that the game gains fails here until the tool knows it too.

#include "gameplay/levels/level_data.h"
#include "tools/levels/level_file.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace LevelAuthoring {
namespace {

namespace Game = Corvane::Stavoro;

template <class Enum, class Keep>
std::vector<std::string> GameNames(Keep keep) {
    std::vector<std::string> names;
    for (const auto& entry : Platform::ENUM_ENTRIES<Enum>)
        if (keep(entry.value)) names.emplace_back(entry.name);
    return names;
}

template <class Enum>
std::vector<std::string> GameNames() {
    return GameNames<Enum>([](Enum) { return true; });
}

std::vector<std::string> ToolNames(std::span<const std::string_view> names) {
    return {names.begin(), names.end()};
}

TEST(LevelFileNames, AreTheGamesOwnInTheToolsOrder) {
    EXPECT_EQ(ToolNames(ColourNames()),
              GameNames<Game::LevelElement::Type>(&Game::LevelElement::IsCharacterElement));
    EXPECT_EQ(ToolNames(ColourNames()).size(), size_t(COLOUR_COUNT));
    EXPECT_EQ(ToolNames(EffectNames()), GameNames<Game::SpecialEffectType>());
    EXPECT_EQ(ToolNames(DirectionNames()), GameNames<Game::Direction>());
    EXPECT_EQ(ToolNames(SeatCountNames()), GameNames<Game::ReserveCountEnum>());
}

} // namespace
} // namespace LevelAuthoring

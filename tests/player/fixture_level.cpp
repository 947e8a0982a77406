/*
 * Turns rows of text into level data and starts such a level on the real board. Level cuts each
 * row into cells, reads the first letter as the element and the rest as its effect, and counts
 * passengers on the way so that it can queue buses when the caller names none. FullBoard computes
 * its cells by formula instead. Neither touches the running game; only PlayFixtureLevel does, and
 * it needs the level controller to exist already.
 */
#include "tests/player/fixture_level.h"

#include "gameplay/board/level_controller.h"
#include "gameplay/flow/game_controller.h"

#include <map>
#include <string_view>

namespace Testing {
namespace {

using Type = LevelElement::Type;

Type ColourOf(char letter) {
    switch (letter) {
    case 'R': return RowLetters::R;
    case 'G': return RowLetters::G;
    case 'B': return RowLetters::B;
    case 'Y': return RowLetters::Y;
    case 'P': return RowLetters::P;
    case 'O': return RowLetters::O;
    case '#': return Type::Wall;
    case 'S': return Type::Spawner;
    // The "." lands here, and so does any letter not listed: it leaves a gap and raises no error.
    default: return Type::Empty;
    }
}

/// The marks after the colour: an effect, and for a bomb the count it starts from.
void AddEffect(ElementData& element, std::string_view marks) {
    // A plain "R" has no marks, and marks[0] below needs at least one.
    if (marks.empty()) return;
    switch (marks[0]) {
    case 'h': element.specialEffectType = SpecialEffectType::Hidden; break;
    case 'r': element.specialEffectType = SpecialEffectType::Reserved; break;
    case '1': element.specialEffectType = SpecialEffectType::RopeR1; break;
    case '2': element.specialEffectType = SpecialEffectType::RopeR2; break;
    case 'i': element.specialEffectType = SpecialEffectType::Ice; break;
    case 'b':
        element.specialEffectType = SpecialEffectType::Bomb;
        // "b12" counts from 12. A lone "b" keeps the default of ElementData, and std::stoi throws
        // when no number follows.
        if (marks.size() > 1) element.bombCountDown = std::stoi(std::string(marks.substr(1)));
        break;
    case 'c': element.specialEffectType = SpecialEffectType::Cloak; break;
    case 'o':
        element.specialEffectType = SpecialEffectType::Cloak;
        element.cloakDown = true;
        break;
    case 'H':
        element.specialEffectType = SpecialEffectType::HandShake;
        // Every "H" gets the same number, so rows can describe a single group only.
        element.handShakeUniqueNumber = 1;
        break;
    default: break;
    }
}

/// Rows are split by spaces: "R Gi ." is red, iced green and an empty cell.
std::vector<std::string> Cells(const std::string& row) {
    std::vector<std::string> cells;
    size_t start = 0;
    while (start < row.size()) {
        // After the last space find returns npos, which min cuts to the row's size, so the last
        // cell is taken and the loop ends.
        const size_t end = std::min(row.find(' ', start), row.size());
        // Doubled spaces give no cell, so callers may read cell[0] without a check.
        if (end > start) cells.push_back(row.substr(start, end - start));
        start = end + 1;
    }
    return cells;
}

} // namespace

LevelData Level(std::vector<std::string> rows, std::vector<LevelElement::Type> buses,
                LevelSettings settings) {
    LevelData level{.coinsReward = settings.coins, .slotsCount = settings.slots};
    level.height = static_cast<int>(rows.size());
    std::map<Type, int> counts;
    std::vector<Type> order;
    for (int y = 0; y < level.height; ++y) {
        const auto cells = Cells(rows[static_cast<size_t>(y)]);
        // The longest row sets the width; shorter rows simply have no elements at their right end.
        level.width = std::max(level.width, static_cast<int>(cells.size()));
        for (int x = 0; x < static_cast<int>(cells.size()); ++x) {
            const std::string& cell = cells[static_cast<size_t>(x)];
            const Type type = ColourOf(cell[0]);
            if (type == Type::Empty) continue;
            ElementData element{.elementType = type, .elementPosition = {x, y}};
            AddEffect(element, std::string_view(cell).substr(1));
            level.elementsData.push_back(element);
            if (!LevelElement::IsCharacterElement(type)) continue;
            // The old count is 0 only at a colour's first passenger, so each colour enters the
            // order once.
            if (counts[type]++ == 0) order.push_back(type);
        }
    }
    // Rounds up: with three seats to a bus, four reds step through 0 and 3 and get two buses. All
    // buses of one colour stand together in the queue.
    if (buses.empty()) {
        for (Type colour : order)
            for (int seats = 0; seats < counts[colour]; seats += SEATS_PER_BUS) buses.push_back(colour);
    }
    level.busSpawnQueue = std::move(buses);
    return level;
}

LevelData FullBoard() {
    constexpr int SIZE = 10;
    constexpr Type COLOURS[] = {Type::Block_Red,    Type::Block_Green,  Type::Block_Pink,
                                Type::Block_Blue,   Type::Block_Yellow, Type::Block_Lime_Green,
                                Type::Block_Purple, Type::Block_Gray,   Type::Block_Navy_Blue,
                                Type::Block_Orange};
    // A bus takes three, so one cell stays empty. Runs of three shift by a column from row to row, so
    // that neighbours differ.
    LevelData level{.width = SIZE, .height = SIZE, .slotsCount = 5};
    std::map<Type, int> counts;
    for (int i = 0; i < SIZE * SIZE - 1; ++i) {
        // Cell 11, at column 1 of row 1, gives 11 / 3 + 1 = 4, yellow; cell 1 above it gives 0 + 1
        // = 1, green.
        const Type colour = COLOURS[size_t(i / SEATS_PER_BUS + i % SIZE) % std::size(COLOURS)];
        level.elementsData.push_back({.elementType = colour, .elementPosition = {i % SIZE, i / SIZE}});
        ++counts[colour];
    }
    // The map goes by the value of the type, not by first appearance as in Level. Red has 14
    // passengers, so its steps 0, 3, 6, 9 and 12 queue five buses.
    for (const auto& [colour, count] : counts)
        for (int seats = 0; seats < count; seats += SEATS_PER_BUS) level.busSpawnQueue.push_back(colour);
    return level;
}

void PlayFixtureLevel(LevelData level, int displayIndex) {
    // Comes before the load, which is to find this level in the database.
    LevelController::Instance()->database.levels = {std::move(level)};
    GameController::LoadLevel(displayIndex);
}

} // namespace Testing

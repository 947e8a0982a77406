/*
 * Reads the text of the plans, one paragraph to a level, into Plan values whose figures are drawn
 * from rows of symbols. ParsePlans splits the text with Paragraphs and hands each piece to
 * ParsePlan. The settings are applied before DrawFigure because one of them fixes how long the
 * spawners' queues are, and the passengers are counted after it, when the figure is complete. A
 * std::runtime_error on the way gets the paragraph's first line put in front.
 */
#include "tools/levels/plan.h"

#include <algorithm>
#include <fmt/core.h>
#include <map>
#include <sstream>
#include <stdexcept>

namespace LevelAuthoring {
namespace {

/// In the order of Direction.
constexpr std::string_view SPAWNER_SYMBOLS = "^>v<";

// DrawFigure deals with walls, spawners and '.' itself and sends the rest here, so a stray
// character in a row ends in the default case. Both 'C' and 'c' give a cloak, and AddPassenger
// tells them apart through cloakDown.
Effect EffectOfSymbol(char symbol) {
    switch (symbol) {
    case 'o': return Effect::None;
    case '?': return Effect::Hidden;
    case '1': return Effect::RopeR1;
    case '2': return Effect::RopeR2;
    case 'I': return Effect::Ice;
    case 'B': return Effect::Bomb;
    case 'C':
    case 'c': return Effect::Cloak;
    case 'H': return Effect::HandShake;
    default: throw std::runtime_error(fmt::format("unknown symbol '{}'", symbol));
    }
}

/// Hand-holders side by side share a group, numbered after the place of its first member in the list.
void AddPassenger(Level& level, Cell cell, char symbol) {
    Passenger passenger{.cell = cell, .effect = EffectOfSymbol(symbol), .cloakDown = symbol == 'c'};
    if (passenger.effect == Effect::HandShake) {
        // Relies on DrawFigure going through a row from left to right, so that a left neighbour is
        // already in the list.
        const auto left = std::ranges::find(level.passengers, Cell{cell.x - 1, cell.y}, &Passenger::cell);
        const bool joins = left != level.passengers.end() && left->effect == Effect::HandShake;
        // The size is taken before the passenger is added. With 4 in the list, the first of two
        // adjoining 'H' gets group 5, and the second finds it on its left and takes 5 too.
        passenger.handGroup = joins ? left->handGroup : static_cast<int>(level.passengers.size()) + 1;
    }
    level.passengers.push_back(passenger);
}

void ApplySettings(Plan& plan, int& queueLength, const std::string& line) {
    // Points straight at the fields, so reading a number stores it in the plan. The queue length
    // has no field in Plan and goes back through the reference.
    const std::map<std::string, int*> numbers{{"colours", &plan.colours},
                                              {"hats", &plan.hats},
                                              {"grade", &plan.grade},
                                              {"seed", &plan.seed},
                                              {"queue", &queueLength},
                                              {"slots", &plan.figure.slots},
                                              {"coins", &plan.figure.coinsReward}};
    std::istringstream words{line};
    // Settings may come in any order, and a repeated number replaces the earlier one.
    for (std::string name; words >> name;) {
        if (name == "guided") {
            plan.guided = true;
        } else if (name == "lesson" && words >> plan.figure.descriptionKey) {
            plan.figure.useInRandomizer = false;
        } else if (name == "once") {
            plan.figure.useInRandomizer = false;
        } else if (!numbers.contains(name) || !(words >> *numbers.at(name))) {
            // Reached by an unknown name, by a setting without its number, and by "lesson" at the
            // end of the line, whose failed read falls through to the last test.
            throw std::runtime_error("bad setting \"" + name + "\"");
        }
    }
}

/// A title, a line of settings, and the rows.
Plan ParsePlan(const std::vector<std::string>& lines) {
    Plan plan;
    std::istringstream title{lines.front()};
    std::string keyword;
    // std::ws skips the blank after the number: "level 12 Rush Hour" gives 12 and the note "Rush
    // Hour". If the number cannot be read, the stream has failed and so does the getline below.
    title >> keyword >> plan.number >> std::ws;
    if (keyword != "level" || !std::getline(title, plan.figure.note) || lines.size() < 3) {
        throw std::runtime_error("expected \"level NUMBER NAME\", settings and rows");
    }
    int queueLength = BUS_SEATS;
    ApplySettings(plan, queueLength, lines[1]);
    if (queueLength < 1) throw std::runtime_error("a spawner needs a queue");
    DrawFigure(plan.figure, {lines.begin() + 2, lines.end()}, queueLength);

    const int passengers = plan.figure.PassengerCount();
    if (passengers % BUS_SEATS != 0) {
        throw std::runtime_error(fmt::format("{} passengers do not fill whole buses", passengers));
    }
    // A colour needs at least one whole bus, so four busloads allow 1 to 4 colours. A figure
    // without passengers allows none and is refused here.
    if (plan.colours < 1 || plan.colours > std::min(COLOUR_COUNT, passengers / BUS_SEATS)) {
        throw std::runtime_error(
            fmt::format("{} passengers cannot have {} colours", passengers, plan.colours));
    }
    return plan;
}

std::vector<std::vector<std::string>> Paragraphs(const std::string& text) {
    // Starts with one empty paragraph, as back() needs something to return.
    std::vector<std::vector<std::string>> paragraphs(1);
    std::istringstream lines{text};
    for (std::string line; std::getline(lines, line);) {
        if (line.empty()) {
            paragraphs.emplace_back();
        } else if (!line.starts_with("//")) {
            paragraphs.back().push_back(line);
        }
    }
    // Blank lines in a row leave empty paragraphs behind. They must go, because ParsePlan and the
    // error message in ParsePlans both call front().
    std::erase(paragraphs, std::vector<std::string>{});
    return paragraphs;
}

} // namespace

std::vector<Plan> ParsePlans(const std::string& text) {
    std::vector<Plan> plans;
    for (const auto& lines : Paragraphs(text)) {
        try {
            plans.push_back(ParsePlan(lines));
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(lines.front() + ": " + error.what());
        }
    }
    return plans;
}

void DrawFigure(Level& level, const std::vector<std::string>& rows, int queueLength) {
    level.height = static_cast<int>(rows.size());
    for (int y = 0; y < level.height; ++y) {
        std::string symbols = rows[y];
        // Spaces are dropped before the columns are counted, so "o o #" is a row of 3. The first
        // row sets the width that the others must have.
        std::erase(symbols, ' ');
        if (y == 0) level.width = static_cast<int>(symbols.size());
        if (std::ssize(symbols) != level.width) throw std::runtime_error("the rows differ in length");
        for (int x = 0; x < level.width; ++x) {
            if (symbols[x] == '#') {
                level.walls.push_back({x, y});
            } else if (const auto facing = SPAWNER_SYMBOLS.find(symbols[x]);
                       facing != std::string_view::npos) {
                // The symbol's place in the string is the direction's value: '>' is at 1. The
                // queue holds default colours for now, and just its length means something.
                level.spawners.push_back(
                    {{x, y}, static_cast<Direction>(facing), std::vector<Colour>(queueLength)});
            } else if (symbols[x] != '.') {
                AddPassenger(level, {x, y}, symbols[x]);
            }
        }
    }
}

} // namespace LevelAuthoring

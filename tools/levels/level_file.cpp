/*
 * Translates levels and solutions to and from their JSON files. Reading goes through the JSON
 * library, fills in defaults for optional members and ends, for a level, in Validate. Writing puts
 * the text together by hand from lists of finished members, which keeps one element to a line and
 * leaves out what reading would supply anyway. Both directions share the name tables, so whatever
 * one side writes the other must be able to find.
 */
#include "tools/levels/level_file.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fmt/format.h>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

namespace LevelAuthoring {
namespace {

using Json = nlohmann::json;

// In this and the next three tables a name's position is the value of its enumerator, or the seat
// count less one. An entry out of place would silently turn one colour or effect into another.
// MODE_NAMES follows Mode in the same way.
constexpr auto COLOUR_NAMES = std::to_array<std::string_view>(
    {"Block_Red", "Block_Green", "Block_Pink", "Block_Blue", "Block_Yellow", "Block_Lime_Green",
     "Block_Purple", "Block_Gray", "Block_Navy_Blue", "Block_Orange"});
constexpr auto EFFECT_NAMES = std::to_array<std::string_view>(
    {"None", "Hidden", "Reserved", "RopeR1", "RopeR2", "Ice", "Bomb", "Cloak", "HandShake"});
constexpr auto DIRECTION_NAMES = std::to_array<std::string_view>({"Forward", "Right", "Back", "Left"});
constexpr auto SEAT_COUNT_NAMES = std::to_array<std::string_view>({"One", "Two", "Three"});
constexpr auto MODE_NAMES = std::to_array<std::string_view>({"bus", "busWithoutEffects", "dock"});

/// World depth of the exit row, and how far behind the back row a description lies.
constexpr double EXIT_ROW_Z = -2.0;
constexpr double DESCRIPTION_GAP = 1.6;

// Turns a name into its position in the table: "Back" is third among the directions, so it gives
// 2, which is Direction::Back. Spelling and case must match exactly; an unknown name throws.
template <typename Value, typename Names>
Value Named(const Names& names, const std::string& name) {
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) throw std::runtime_error("unknown name \"" + name + "\"");
    return static_cast<Value>(found - names.begin());
}

// A missing position, or a missing coordinate, reads as zero.
Cell PositionOf(const Json& record) {
    const Json position = record.value("elementPosition", Json::object());
    return {position.value("x", 0), position.value("y", 0)};
}

// The element itself gives only the spawner's cell. Its direction and queue are in a separate list
// and are matched by position; the first match is taken, and a spawner without one is an error.
Spawner ParseSpawner(const Json& file, Cell cell) {
    for (const Json& data : file.value("spawnerData", Json::array())) {
        if (PositionOf(data) != cell) continue;
        Spawner spawner{cell, Named<Direction>(DIRECTION_NAMES, data.value("direction", "Forward"))};
        // The order of the file is kept, because the last entry is the first to be released.
        for (const Json& name : data.at("spawnQueue"))
            spawner.queue.push_back(Named<Colour>(COLOUR_NAMES, name));
        return spawner;
    }
    throw std::runtime_error(fmt::format("the spawner at {},{} has no data", cell.x, cell.y));
}

Passenger ParsePassenger(const Json& element) {
    const int defaultCount = Passenger{}.bombCountDown;
    const int count = element.value("bombCountDown", defaultCount);
    // An element that is no wall, spawner or empty cell must name a colour here, or Named throws.
    return {.cell = PositionOf(element),
            .colour = Named<Colour>(COLOUR_NAMES, element.at("elementType")),
            .effect = Named<Effect>(EFFECT_NAMES, element.value("specialEffectType", "None")),
            .bombCountDown = count > 0 ? count : defaultCount,
            .cloakDown = element.value("cloakDown", false),
            .handGroup = element.value("handShakeUniqueNumber", 0)};
}

// Elements without a type are skipped like empty ones. Passengers are added in file order, on
// which the flipping of cloaks depends.
void ParseElements(const Json& file, Level& level) {
    for (const Json& element : file.at("elementsData")) {
        const std::string type = element.value("elementType", "Empty");
        if (type == "Wall") {
            level.walls.push_back(PositionOf(element));
        } else if (type == "Spawner") {
            level.spawners.push_back(ParseSpawner(file, PositionOf(element)));
        } else if (type != "Empty") {
            level.passengers.push_back(ParsePassenger(element));
        }
    }
}

std::vector<Bus> ParseBuses(const Json& file) {
    std::vector<Bus> buses;
    for (const Json& name : file.at("busSpawnQueue")) buses.push_back({Named<Colour>(COLOUR_NAMES, name)});
    // The queue has to be complete by now, since these records refer to buses by their place in
    // it, counted from zero. Buses not mentioned keep no reserved seats, and a later record for
    // the same bus replaces an earlier one.
    for (const Json& data : file.value("reservedBusData", Json::array())) {
        const auto index = data.value("busIndex", std::size_t{0});
        if (index >= buses.size()) throw std::runtime_error("a reserved bus is not in the queue");
        // "One" stands at position 0, hence the added 1; AddBuses takes it off again.
        buses[index].reservedSeats = 1 + Named<int>(SEAT_COUNT_NAMES, data.value("reserveCount", "One"));
    }
    return buses;
}

// Doubled braces in these format strings print as single ones.
std::string Position(Cell cell) {
    return fmt::format(R"("elementPosition": {{"x": {}, "y": {}}})", cell.x, cell.y);
}

std::string Quoted(Colour colour) {
    return fmt::format(R"("{}")", COLOUR_NAMES[static_cast<int>(colour)]);
}

// The text starts with a comma, so that it can follow the position directly, and is empty for a
// passenger without effect. Only details that belong to the effect are written: a bomb count left
// on a passenger who is no bomb is lost, and reads back as the default.
std::string EffectMembers(const Passenger& passenger) {
    if (passenger.effect == Effect::None) return {};
    const std::string type = fmt::format(R"(, "specialEffectType": "{}")", NameOf(passenger.effect));
    switch (passenger.effect) {
    case Effect::Bomb: return fmt::format(R"({}, "bombCountDown": {})", type, passenger.bombCountDown);
    case Effect::Cloak: return passenger.cloakDown ? type + R"(, "cloakDown": true)" : type;
    case Effect::HandShake:
        return fmt::format(R"({}, "handShakeUniqueNumber": {})", type, passenger.handGroup);
    default: return type;
    }
}

// Passengers keep their order, which decides how cloaks flip. Spawners and walls may follow in
// lists of their own because ParseElements sorts elements by type.
std::vector<std::string> ElementLines(const Level& level) {
    std::vector<std::string> lines;
    // `type` must already carry its quotation marks, and `more` must be empty or begin with a
    // comma.
    const auto add = [&](const std::string& type, Cell cell, const std::string& more) {
        lines.push_back(fmt::format(R"({{"elementType": {}, {}{}}})", type, Position(cell), more));
    };
    for (const Passenger& passenger : level.passengers) {
        add(Quoted(passenger.colour), passenger.cell, EffectMembers(passenger));
    }
    for (const Spawner& spawner : level.spawners) add(R"("Spawner")", spawner.cell, "");
    for (Cell wall : level.walls) add(R"("Wall")", wall, "");
    return lines;
}

std::vector<std::string> SpawnerLines(const Level& level) {
    std::vector<std::string> lines;
    for (const Spawner& spawner : level.spawners) {
        std::vector<std::string> queue;
        for (Colour colour : spawner.queue) queue.push_back(Quoted(colour));
        lines.push_back(
            fmt::format(R"({{{}, "direction": "{}", "spawnQueue": [{}]}})", Position(spawner.cell),
                        DIRECTION_NAMES[static_cast<int>(spawner.direction)], fmt::join(queue, ", ")));
    }
    return lines;
}

// An empty list is left out, and reading treats it as empty again. The exception is
// "elementsData", which reading demands; a valid level has at least one element, since its buses
// need passengers, who stand on the board or come from a spawner.
void AddList(std::vector<std::string>& members, std::string_view name,
             const std::vector<std::string>& lines) {
    if (lines.empty()) return;
    members.push_back(fmt::format("\"{}\": [\n    {}\n  ]", name, fmt::join(lines, ",\n    ")));
}

void AddBuses(std::vector<std::string>& members, const Level& level) {
    std::vector<std::string> queue;
    std::vector<std::string> reserved;
    for (const Bus& bus : level.buses) {
        if (bus.reservedSeats > 0) {
            // The size of the queue is this bus's index only until the bus itself is added below,
            // so the order of the two steps matters.
            reserved.push_back(fmt::format(R"({{"busIndex": {}, "reserveCount": "{}"}})", queue.size(),
                                           SEAT_COUNT_NAMES[bus.reservedSeats - 1]));
        }
        queue.push_back(Quoted(bus.colour));
    }
    // Written without AddList because ParseBuses requires this member.
    members.push_back(fmt::format(R"("busSpawnQueue": [{}])", fmt::join(queue, ", ")));
    AddList(members, "reservedBusData", reserved);
}

void AddTutorial(std::vector<std::string>& members, const Level& level) {
    std::vector<std::string> steps;
    for (Cell step : level.tutorialSteps) steps.push_back("{" + Position(step) + "}");
    AddList(members, "tutorialSteps", steps);
    if (level.descriptionKey.empty()) return;
    // For a board of height 8 the depth is -2 - 7 - 1.6 = -10.6, so the text moves back by one
    // unit with each further row. ParseLevel reads only the key; the place is worked out afresh at
    // each writing.
    members.push_back(fmt::format(
        R"("tutorialDescription": {{"descriptionKey": {}, "canvasWorldPosition": {{"x": 0, "y": 0, "z": {:.1f}}}}})",
        Json(level.descriptionKey).dump(), EXIT_ROW_Z - (level.height - 1) - DESCRIPTION_GAP));
}

std::string FormatObject(const std::vector<std::string>& members) {
    return fmt::format("{{\n  {}\n}}\n", fmt::join(members, ",\n  "));
}

// Reads taps parted by blanks: "2,0 3,1" gives two cells. Skipping blanks before testing for the
// end lets empty text give no taps and keeps trailing blanks from being taken for a broken tap.
Taps ParseTaps(const std::string& text) {
    Taps taps;
    std::istringstream words{text};
    while (!(words >> std::ws).eof()) {
        Cell cell;
        char comma = 0;
        if (!(words >> cell.x >> comma >> cell.y) || comma != ',')
            throw std::runtime_error("a tap is not X,Y");
        taps.push_back(cell);
    }
    return taps;
}

} // namespace

// The number is padded to three digits, so 7 gives 007.json. The path is relative to the working
// directory, as is that of a solution.
std::string LevelPath(int number) {
    return fmt::format("data/levels/{:03}.json", number);
}

std::string SolutionPath(int number) {
    return fmt::format("tests/solutions/{:03}.json", number);
}

// Levels are numbered from 1 without gaps: if 004 is absent the count is 3, whatever comes after
// it.
int CountLevels() {
    int count = 0;
    while (std::filesystem::exists(LevelPath(count + 1))) ++count;
    return count;
}

// Width, height, buses and elements are required; the other members fall back to the defaults of
// Level. Malformed JSON and missing members surface as the library's own exceptions, broken rules
// as std::runtime_error.
Level ParseLevel(const std::string& json) {
    const Json file = Json::parse(json);
    Level level{.width = file.at("width"), .height = file.at("height"), .buses = ParseBuses(file)};
    level.slots = file.value("slotsCount", level.slots);
    // Zero or more than 7 slots become 7, while a missing count stays at 5. A negative one is left
    // as it is for Validate to refuse.
    if (level.slots == 0 || level.slots > MAX_SLOTS) level.slots = MAX_SLOTS;
    level.coinsReward = file.value("coinsReward", level.coinsReward);
    level.useInRandomizer = file.value("useInRandomizer", level.useInRandomizer);
    level.note = file.value("note", "");
    level.descriptionKey = file.value("tutorialDescription", Json::object()).value("descriptionKey", "");
    for (const Json& step : file.value("tutorialSteps", Json::array())) {
        level.tutorialSteps.push_back(PositionOf(step));
    }
    ParseElements(file, level);
    // Comes last because the checks compare buses, passengers, spawners and tutorial steps with
    // one another.
    Validate(level);
    return level;
}

std::string FormatLevel(const Level& level) {
    // Free text goes through the JSON library, which adds the quotation marks and escapes what
    // needs it.
    std::vector<std::string> members{
        R"("note": )" + Json(level.note).dump(),
        fmt::format(R"("width": {}, "height": {}, "slotsCount": {}, "coinsReward": {})", level.width,
                    level.height, level.slots, level.coinsReward)};
    if (!level.useInRandomizer) members.push_back(R"("useInRandomizer": false)");
    AddTutorial(members, level);
    AddList(members, "elementsData", ElementLines(level));
    AddList(members, "spawnerData", SpawnerLines(level));
    AddBuses(members, level);
    return FormatObject(members);
}

Solution ParseSolution(const std::string& json) {
    const Json file = Json::parse(json);
    Solution solution;
    // Taps for all three modes must be present, though the text of one may be empty.
    for (Mode mode : MODES) solution[mode] = ParseTaps(file.at(std::string{NameOf(mode)}));
    return solution;
}

std::string FormatSolution(const Solution& solution) {
    std::vector<std::string> members;
    for (const auto& [mode, taps] : solution) {
        std::vector<std::string> words;
        for (Cell cell : taps) words.push_back(fmt::format("{},{}", cell.x, cell.y));
        members.push_back(fmt::format(R"("{}": "{}")", NameOf(mode), fmt::join(words, " ")));
    }
    return FormatObject(members);
}

std::string_view NameOf(Effect effect) {
    return EFFECT_NAMES[static_cast<int>(effect)];
}

std::string_view NameOf(Mode mode) {
    return MODE_NAMES[static_cast<int>(mode)];
}

// The spans here and below view tables that last as long as the program, so a caller may keep
// them.
std::span<const std::string_view> ColourNames() {
    return COLOUR_NAMES;
}

std::span<const std::string_view> EffectNames() {
    return EFFECT_NAMES;
}

std::span<const std::string_view> DirectionNames() {
    return DIRECTION_NAMES;
}

std::span<const std::string_view> SeatCountNames() {
    return SEAT_COUNT_NAMES;
}

} // namespace LevelAuthoring

/*
 * Answers simple questions about a level and refuses one that breaks the rules. Validate runs its
 * checks one after another, and the first that fails throws through Require, so a caller learns of
 * one problem at a time. The checks only read the level; those that need to sort or tally work on
 * copies.
 */
#include "tools/levels/level.h"

#include <algorithm>
#include <array>
#include <fmt/core.h>
#include <map>
#include <stdexcept>

namespace LevelAuthoring {
namespace {

/// What the widest framing shows on a 9:19.5 screen.
constexpr int MAX_WIDTH = 11;
constexpr int MAX_HEIGHT = 12;

/// The game frames a board narrower and shorter than these more closely than larger ones...
constexpr int STANDARD_FRAMING_WIDTH = 9;
constexpr int STANDARD_FRAMING_HEIGHT = 10;
/// ...and on a 9:16 window, the desktop's, the power-ups cover its rows from this many on. A passenger
/// under them cannot be tapped.
constexpr int STANDARD_FRAMING_ROWS_SHOWN = 8;

// Only boards that get the closer framing are held to the lower height limit. A board of 8 by 9 is
// refused, since it is framed closely and has a ninth row, while 9 by 9 and 8 by 10 pass because
// either measure alone brings the wider framing.
bool FitsTheScreen(const Level& level) {
    if (level.width <= 0 || level.width > MAX_WIDTH || level.height <= 0 || level.height > MAX_HEIGHT)
        return false;
    const bool standardFraming =
        level.width < STANDARD_FRAMING_WIDTH && level.height < STANDARD_FRAMING_HEIGHT;
    return !standardFraming || level.height <= STANDARD_FRAMING_ROWS_SHOWN;
}

void Require(bool holds, const std::string& reason) {
    if (!holds) throw std::runtime_error(reason);
}

std::string Text(Cell cell) {
    return fmt::format("{},{}", cell.x, cell.y);
}

void ValidateCells(const Level& level) {
    // Walls, spawners and passengers go into one list, so two things of different kinds on the
    // same cell are caught as well.
    std::vector<Cell> cells = level.walls;
    for (const Spawner& spawner : level.spawners) cells.push_back(spawner.cell);
    for (const Passenger& passenger : level.passengers) cells.push_back(passenger.cell);
    for (Cell cell : cells) {
        Require(level.Contains(cell), "cell " + Text(cell) + " is out of range");
        Require(std::ranges::count(cells, cell) == 1, "cell " + Text(cell) + " is used twice");
    }
    // Only passengers who stand on the board at the start count; those in a spawner's queue have
    // no cell to point at.
    for (Cell step : level.tutorialSteps) {
        Require(std::ranges::count(level.passengers, step, &Passenger::cell) == 1,
                "the tutorial step at " + Text(step) + " points at nobody");
    }
}

void ValidateSpawners(const Level& level) {
    for (const Spawner& spawner : level.spawners) {
        const Cell front = spawner.Front();
        const std::string name = "the spawner at " + Text(spawner.cell);
        Require(level.Contains(front), name + " faces off the board");
        // A passenger in front is allowed, since it can leave. Walls and spawners stay where they
        // are.
        Require(std::ranges::count(level.walls, front) == 0 &&
                    std::ranges::count(level.spawners, front, &Spawner::cell) == 0,
                name + " is blocked for good");
        // The count includes this spawner itself, so one means that no other faces the same cell.
        Require(std::ranges::count(level.spawners, front, &Spawner::Front) == 1,
                name + " shares its front cell");
    }
}

// Seats and passengers must balance exactly for each colour. Two red buses offer six seats, which
// four red passengers on the board and two in spawners bring to zero. A hatted passenger counts in
// both tallies, because reserved seats are part of a bus's three. Those in spawners carry no
// effect and so never take a reserved seat.
void ValidateSeats(const Level& level) {
    std::array<int, COLOUR_COUNT> spareSeats{};
    std::array<int, COLOUR_COUNT> spareReservedSeats{};
    for (const Bus& bus : level.buses) {
        spareSeats[static_cast<int>(bus.colour)] += BUS_SEATS;
        spareReservedSeats[static_cast<int>(bus.colour)] += bus.reservedSeats;
    }
    for (const Passenger& passenger : level.passengers) {
        --spareSeats[static_cast<int>(passenger.colour)];
        if (passenger.effect == Effect::Reserved) --spareReservedSeats[static_cast<int>(passenger.colour)];
    }
    for (const Spawner& spawner : level.spawners) {
        for (Colour colour : spawner.queue) --spareSeats[static_cast<int>(colour)];
    }
    Require(std::ranges::count(spareSeats, 0) == COLOUR_COUNT, "the passengers do not match the buses");
    Require(std::ranges::count(spareReservedSeats, 0) == COLOUR_COUNT,
            "the hats do not match the reserved seats");
}

void ValidateHandGroups(const Level& level) {
    std::map<int, std::vector<Cell>> groups;
    for (const Passenger& passenger : level.passengers) {
        if (passenger.effect == Effect::HandShake) groups[passenger.handGroup].push_back(passenger.cell);
    }
    for (auto& [number, cells] : groups) {
        // Once sorted by column, each cell must lie directly to the right of the one before. Cells
        // 4,3 and 2,3 and 3,3 form a row in whatever order they are listed; without 3,3 the step
        // from 2 to 4 is a break. A group of one is refused too.
        std::ranges::sort(cells, {}, &Cell::x);
        const auto apart = [](Cell left, Cell right) { return right != Cell{left.x + 1, left.y}; };
        Require(cells.size() > 1 && std::ranges::adjacent_find(cells, apart) == cells.end(),
                fmt::format("hand-holding group {} is not an unbroken row", number));
    }
}

} // namespace

Cell Spawner::Front() const {
    // Indexed by Direction, so both must keep the same order. Forward leads to a lower row,
    // towards the exit: a spawner at 4,5 facing Forward has its front at 4,4.
    constexpr std::array<Cell, 4> OFFSETS{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
    const Cell offset = OFFSETS[static_cast<int>(direction)];
    return {cell.x + offset.x, cell.y + offset.y};
}

bool Level::Has(Effect effect) const {
    return std::ranges::find(passengers, effect, &Passenger::effect) != passengers.end();
}

int Level::PassengerCount() const {
    std::size_t count = passengers.size();
    for (const Spawner& spawner : spawners) count += spawner.queue.size();
    return static_cast<int>(count);
}

Level Level::Without(Effect effect) const {
    Level plainer = *this;
    for (Passenger& passenger : plainer.passengers) {
        if (passenger.effect == effect) passenger.effect = Effect::None;
    }
    // Without hats nobody could take a reserved seat, and a bus that had one would never fill. All
    // three seats therefore become plain, which also keeps the tallies of ValidateSeats balanced.
    if (effect == Effect::Reserved) {
        for (Bus& bus : plainer.buses) bus.reservedSeats = 0;
    }
    return plainer;
}

void Validate(const Level& level) {
    Require(FitsTheScreen(level), "the board does not fit the screen");
    Require(level.slots > 0 && level.slots <= MAX_SLOTS, "the dock has no such number of slots");
    // A level with neither buses nor passengers would pass the seat check, but Game calls the
    // first bus as soon as it is built.
    Require(!level.buses.empty(), "there is no bus");
    ValidateCells(level);
    ValidateSpawners(level);
    ValidateSeats(level);
    ValidateHandGroups(level);
}

} // namespace LevelAuthoring

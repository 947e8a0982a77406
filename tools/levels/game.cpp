#include "tools/levels/game.h"

#include <algorithm>
#include <utility>

namespace LevelAuthoring {
namespace {

constexpr int MATCH_SIZE = 3;

} // namespace

Game::Game(const Level& level, Mode mode)
    : level{&level}, mode{mode}, board{level, mode != Mode::BusWithoutEffects} {
    CallBus(0);
    if (board.IsDoomed()) outcome = Outcome::Lost;
}

bool Game::Tap(Cell cell) {
    const auto id = board.At(cell);
    if (outcome != Outcome::Open || !id || !board.IsFree(*id)) return false;
    Send(*id);
    return true;
}

void Game::Send(PassengerId id) {
    if (mode != Mode::Dock && !unseen && !CanBoard(id)) NoteCoveredPassengers();
    const std::vector<PassengerId> party = board.SendOff(id);
    if (party.size() > 1 && waitingCount + std::ssize(party) >= level->slots) dependedOnTiming = true;

    bool jammed = false;
    for (PassengerId member : party) {
        Arrive(member);
        jammed |= waitingCount >= level->slots;
    }
    if (jammed || board.IsDoomed()) {
        outcome = Outcome::Lost;
    } else if (board.IsEmpty() && waitingCount == 0) {
        outcome = Outcome::Won;
    }
}

bool Game::CanBoard(PassengerId id) const {
    const int seats = board.EffectOf(id) == Effect::Reserved ? freeSeats.hatted : freeSeats.plain;
    return seats > 0 && board.ColourOf(id) == WantedColour();
}

void Game::NoteCoveredPassengers() {
    unseen.emplace();
    for (PassengerId id = 0; id < board.PassengerCount(); ++id) {
        if (board.IsCovered(id)) unseen->push_back(id);
    }
}

void Game::Arrive(PassengerId id) {
    Tally& alike = WaitingOf(board.ColourOf(id));
    ++waitingCount;
    if (mode == Mode::Dock) {
        if (++alike.plain == MATCH_SIZE) waitingCount -= std::exchange(alike.plain, 0);
        return;
    }
    if (unseen && CanBoard(id) && std::ranges::count(*unseen, id) > 0) dependedOnGuess = true;
    ++(board.EffectOf(id) == Effect::Reserved ? alike.hatted : alike.plain);
    BoardBuses();
}

void Game::BoardBuses() {
    const auto seat = [&](int& candidates, int& seats) {
        const int boarding = std::min(candidates, seats);
        candidates -= boarding;
        seats -= boarding;
        waitingCount -= boarding;
    };
    while (true) {
        Tally& candidates = WaitingOf(WantedColour());
        seat(candidates.plain, freeSeats.plain);
        seat(candidates.hatted, freeSeats.hatted);
        if (freeSeats.plain + freeSeats.hatted > 0 || busIndex + 1 == std::ssize(level->buses)) return;
        CallBus(busIndex + 1);
    }
}

void Game::CallBus(int index) {
    busIndex = index;
    const int reserved = level->buses[index].reservedSeats;
    freeSeats = {.plain = BUS_SEATS - reserved, .hatted = reserved};
    unseen.reset();
}

} // namespace LevelAuthoring

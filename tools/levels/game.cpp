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
    // What the player could not see when choosing; in a bus game only the first wait under a bus needs it.
    const bool firstToWait = mode != Mode::Dock && !unseen && !CanBoard(id);
    const std::vector<PassengerId> covered =
        mode == Mode::Dock || firstToWait ? CoveredPassengers() : std::vector<PassengerId>{};
    if (firstToWait) unseen = covered;
    const std::vector<PassengerId> partners = board.PartnersOf(id);
    if (!partners.empty() && waitingCount + 1 + std::ssize(partners) >= level->slots) dependedOnTiming = true;

    board.SendOff(id);
    Arrive(id, covered);
    // The hands tap each partner in turn, and one who finds the dock full is refused: it lets go and stays
    // as an ordinary passenger, and the chain goes on.
    for (PassengerId partner : partners) {
        board.LetGo(partner);
        if (waitingCount >= level->slots) continue;
        board.SendOff(partner);
        Arrive(partner, covered);
    }
    board.Settle();

    if (waitingCount >= level->slots || board.IsDoomed()) {
        outcome = Outcome::Lost;
    } else if (board.IsEmpty() && waitingCount == 0) {
        outcome = Outcome::Won;
    }
}

bool Game::CanBoard(PassengerId id) const {
    const int seats = board.EffectOf(id) == Effect::Reserved ? freeSeats.hatted : freeSeats.plain;
    return seats > 0 && board.ColourOf(id) == WantedColour();
}

/// In the dock, a spawner's next passenger shows only once the one in front of it has gone to the dock, so
/// every game of three alike draws it unseen and none can be blamed for it; what a player can choose to see
/// first is the colour of a hidden passenger.
std::vector<PassengerId> Game::CoveredPassengers() const {
    std::vector<PassengerId> covered;
    for (PassengerId id = 0; id < board.PassengerCount(); ++id) {
        if (mode == Mode::Dock ? board.EffectOf(id) == Effect::Hidden : board.IsCovered(id))
            covered.push_back(id);
    }
    return covered;
}

void Game::Arrive(PassengerId id, const std::vector<PassengerId>& coveredAtSend) {
    const auto wasCovered = [](const std::vector<PassengerId>& covered, PassengerId who) {
        return std::ranges::count(covered, who) > 0;
    };
    const Colour colour = board.ColourOf(id);
    Tally& alike = WaitingOf(colour);
    ++waitingCount;
    if (mode == Mode::Dock) {
        auto& unseenAlike = unseenInDock[static_cast<int>(colour)];
        if (alike.plain == 0) {
            unseenAlike = coveredAtSend;
        } else if (wasCovered(unseenAlike, id)) {
            dependedOnGuess = true;
        }
        if (++alike.plain == MATCH_SIZE) waitingCount -= std::exchange(alike.plain, 0);
        return;
    }
    if (unseen && CanBoard(id) && wasCovered(*unseen, id)) dependedOnGuess = true;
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

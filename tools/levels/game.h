#pragma once

#include "tools/levels/board.h"

namespace LevelAuthoring {

/// The ways in which a level can be played.
enum class Mode { Bus, BusWithoutEffects, Dock };
inline constexpr std::array MODES{Mode::Bus, Mode::BusWithoutEffects, Mode::Dock};

enum class Outcome { Open, Won, Lost };

/// One play of a level in which everything comes to rest between taps. The level must outlive it.
///
/// At rest nobody in the dock can board or match, so a full dock is a loss, and the order within the dock
/// has no bearing on what follows: a count for each colour describes it.
class Game {
public:
    Game(const Level& level, Mode mode);

    const Board& GetBoard() const { return board; }
    Outcome GetOutcome() const { return outcome; }
    int WaitingCount() const { return waitingCount; }
    /// The colour of the bus at the stop; the game must be open.
    Colour WantedColour() const { return level->buses[busIndex].colour; }

    /// Answers false, and changes nothing, when nobody free stands there or the game is over.
    bool Tap(Cell cell);
    /// The passenger must be free and the game open.
    void Send(PassengerId id);

    /// A hand-holding group could have filled the dock, so the real result turns on who arrived first.
    bool DependedOnTiming() const { return dependedOnTiming; }
    /// Somebody was sent to wait for the sake of a passenger whose colour could not be seen at the time: for
    /// a seat on the bus at the stop, or, in the dock, for the rest of its three.
    bool DependedOnGuess() const { return dependedOnGuess; }

private:
    struct Tally {
        int plain = 0;
        int hatted = 0;
    };

    Tally& WaitingOf(Colour colour) { return waiting[static_cast<int>(colour)]; }
    bool CanBoard(PassengerId id) const;
    std::vector<PassengerId> CoveredPassengers() const;
    /// `coveredAtSend` are those whose colour the player could not see when sending it.
    void Arrive(PassengerId id, const std::vector<PassengerId>& coveredAtSend);
    void BoardBuses();
    void CallBus(int index);

    const Level* level;
    Mode mode;
    Board board;
    Outcome outcome = Outcome::Open;
    std::array<Tally, COLOUR_COUNT> waiting{};
    int waitingCount = 0;
    int busIndex = 0;
    Tally freeSeats;
    /// Those who were covered when somebody was first sent to wait while the present bus stood at the stop.
    std::optional<std::vector<PassengerId>> unseen;
    /// For each colour in the dock, those who were covered when the first of its three was sent.
    std::array<std::vector<PassengerId>, COLOUR_COUNT> unseenInDock;
    bool dependedOnTiming = false;
    bool dependedOnGuess = false;
};

} // namespace LevelAuthoring

#pragma once

#include "tools/levels/level.h"

#include <array>
#include <optional>

namespace LevelAuthoring {

/// Names a passenger for a whole game: first the level's own in order, then each spawner's queue in order.
using PassengerId = int;

/// Who stands where, who may leave, and what each departure does to the effects. Knows nothing of the dock.
/// Once `Settle` has run the board is at rest: every spawner that could release a passenger has done so.
class Board {
public:
    /// Without effects only the hats stay.
    Board(const Level& level, bool withEffects);

    int PassengerCount() const { return static_cast<int>(pieces.size()); }
    Cell CellOf(PassengerId id) const { return pieces[id].cell; }
    Colour ColourOf(PassengerId id) const { return pieces[id].colour; }
    Effect EffectOf(PassengerId id) const { return pieces[id].effect; }
    std::optional<PassengerId> At(Cell cell) const;

    /// On the board, with a route to the exit, and held by no effect.
    bool IsFree(PassengerId id) const;
    std::vector<PassengerId> FreePassengers() const;
    /// The player cannot see this one's colour yet: it is hidden, or still inside a spawner.
    bool IsCovered(PassengerId id) const;
    bool IsEmpty() const { return remaining == 0; }
    /// A bomb went off, or everybody left was under a closed cloak.
    bool IsDoomed() const { return doomed; }

    /// Whom the passenger's hands tap after it has gone, in order: the nearest partner on the left first,
    /// out to the leftmost, then likewise on the right.
    std::vector<PassengerId> PartnersOf(PassengerId id) const;
    /// Takes a passenger off the board, which counts as a move. It must be free, or a partner whose
    /// neighbour has just left.
    void SendOff(PassengerId id);
    /// A partner's hands let go: it stays where it is as an ordinary passenger.
    void LetGo(PassengerId id);
    /// Lets every spawner whose front cell is free release its next passenger. A send or a group of sends
    /// ends with it, since a release comes only after the moves of one tap.
    void Settle();

    /// Equal for boards of one level that will play on alike.
    std::string Fingerprint() const;

private:
    /// Open is empty floor with a route to the exit. Exit is the strip in front of the first row.
    enum class Ground : std::uint8_t { Taken, Enclosed, Open, Exit };
    enum class Place : std::uint8_t { Queued, Standing, Gone };

    struct Piece {
        Cell cell;
        Colour colour;
        Effect effect = Effect::None;
        Place place = Place::Queued;
        /// A bomb is revealed, ice is thawing, or a cloak is closed.
        bool engaged = false;
        /// The updates that a bomb or ice has left, the empty neighbours that free a rope, or a hand group.
        int count = 0;
    };

    /// The passengers from `first` up to `end` are still inside; the last comes out next.
    struct Queue {
        PassengerId first;
        PassengerId end;
    };

    int SpotOf(Cell cell) const { return (cell.y + 1) * stride + cell.x + 1; }
    std::array<int, 4> Around(int spot) const { return {spot - stride, spot + 1, spot + stride, spot - 1}; }
    bool HasRoute(int spot) const;
    int EmptyNeighbours(Cell cell) const;

    void LayOut(const Level& level);
    void Arm(Piece& piece, const Passenger& passenger) const;
    void OpenFrom(int spot);
    void FindRoutes();
    void Remove(PassengerId id);
    void CountMove(std::optional<Cell> vacated);
    void Advance(Piece& piece, bool neighbourLeft, bool loading);
    bool IsEveryoneCloaked() const;

    int stride;
    /// The board with a border of one cell, so that no neighbour needs a bounds test.
    std::vector<Ground> ground;
    std::vector<Piece> pieces;
    std::vector<Queue> queues;
    int remaining;
    bool doomed = false;
};

} // namespace LevelAuthoring

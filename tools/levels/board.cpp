/*
 * Plays a level forward one departure at a time, tracking who can reach the exit and how each
 * effect changes. `ground` holds the floor and `pieces` the passengers, and the two must agree:
 * the cell of a standing piece is `Taken`. The constructor lays the ground, arms the effects and
 * runs one update for the loading. After that each `SendOff` opens ground and updates all standing
 * effects, while spawners wait for a separate `Settle`. Once set, `doomed` stays set.
 */
#include "tools/levels/board.h"

#include <algorithm>
#include <cstdlib>

namespace LevelAuthoring {
namespace {

constexpr int ICE_STAGES = 2;
/// Ice in this many front rows starts to thaw at the first move, wherever that is made.
constexpr int ICE_FRONT_ROWS = 2;

bool AreNeighbours(Cell a, Cell b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1;
}

} // namespace

// The ground is laid before any piece is armed, because a rope counts its empty neighbours. Routes
// are found before the loading update, which reads them, and spawners release last.
Board::Board(const Level& level, bool withEffects)
    : stride{level.width + 2}, remaining{level.PassengerCount()} {
    LayOut(level);
    pieces.reserve(remaining);
    for (const Passenger& passenger : level.passengers) {
        pieces.push_back({.cell = passenger.cell, .colour = passenger.colour, .place = Place::Standing});
        if (withEffects || passenger.effect == Effect::Reserved) Arm(pieces.back(), passenger);
    }
    for (const Spawner& spawner : level.spawners) {
        const PassengerId first = PassengerCount();
        for (Colour colour : spawner.queue) pieces.push_back({.cell = spawner.Front(), .colour = colour});
        queues.push_back({first, PassengerCount()});
    }
    FindRoutes();
    CountMove(std::nullopt);
    Settle();
}

std::optional<PassengerId> Board::At(Cell cell) const {
    for (PassengerId id = 0; id < PassengerCount(); ++id) {
        // The place must be tested too: queued pieces already carry their spawner's front cell,
        // and gone ones keep their last.
        if (pieces[id].place == Place::Standing && pieces[id].cell == cell) return id;
    }
    return std::nullopt;
}

bool Board::IsFree(PassengerId id) const {
    const Piece& piece = pieces[id];
    if (piece.place != Place::Standing || !HasRoute(SpotOf(piece.cell))) return false;
    switch (piece.effect) {
    case Effect::Ice:
    case Effect::RopeR1:
    case Effect::RopeR2: return false;
    case Effect::Cloak: return !piece.engaged;
    default: return true;
    }
}

std::vector<PassengerId> Board::FreePassengers() const {
    std::vector<PassengerId> free;
    free.reserve(remaining);
    for (PassengerId id = 0; id < PassengerCount(); ++id) {
        if (IsFree(id)) free.push_back(id);
    }
    return free;
}

bool Board::IsCovered(PassengerId id) const {
    return pieces[id].place == Place::Queued || pieces[id].effect == Effect::Hidden;
}

std::vector<PassengerId> Board::PartnersOf(PassengerId id) const {
    std::vector<PassengerId> partners;
    const Piece& leader = pieces[id];
    if (leader.effect != Effect::HandShake) return partners;
    for (int side : {-1, 1}) {
        // Walks outwards until a gap or a stranger to the group. With the leader at x = 3 and
        // partners at 1, 2 and 4, the result is 2, 1, 4.
        for (Cell cell{leader.cell.x + side, leader.cell.y}; const auto other = At(cell); cell.x += side) {
            if (pieces[*other].effect != Effect::HandShake || pieces[*other].count != leader.count) break;
            partners.push_back(*other);
        }
    }
    return partners;
}

void Board::SendOff(PassengerId id) {
    Remove(id);
}

void Board::LetGo(PassengerId id) {
    pieces[id].effect = Effect::None;
}

std::string Board::Fingerprint() const {
    std::string text;
    for (const Piece& piece : pieces) {
        text += static_cast<char>(piece.place);
        // Cells, colours and kinds of effect are left out, as the level fixes them.
        if (piece.place != Place::Standing || piece.effect == Effect::None) continue;
        text += piece.engaged ? 'E' : 'e';
        text += static_cast<char>(piece.count);
    }
    return text;
}

bool Board::HasRoute(int spot) const {
    // Relies on the order of `Ground`, where `Open` and `Exit` come last.
    return std::ranges::any_of(Around(spot), [&](int next) { return ground[next] >= Ground::Open; });
}

int Board::EmptyNeighbours(Cell cell) const {
    const auto isEmpty = [&](int next) {
        // The exit strip is not counted as empty floor.
        return ground[next] == Ground::Enclosed || ground[next] == Ground::Open;
    };
    return static_cast<int>(std::ranges::count_if(Around(SpotOf(cell)), isEmpty));
}

void Board::LayOut(const Level& level) {
    // All starts as `Taken`, and what is not overwritten forms the border. A level of 3 by 2 has a
    // stride of 5 and 20 spots, with cell (0, 0) at spot 6.
    ground.assign(stride * (level.height + 2), Ground::Taken);
    for (int x = 0; x < level.width; ++x) {
        ground[SpotOf({x, -1})] = Ground::Exit;
        for (int y = 0; y < level.height; ++y) ground[SpotOf({x, y})] = Ground::Enclosed;
    }
    for (Cell wall : level.walls) ground[SpotOf(wall)] = Ground::Taken;
    for (const Spawner& spawner : level.spawners) ground[SpotOf(spawner.cell)] = Ground::Taken;
    for (const Passenger& passenger : level.passengers) ground[SpotOf(passenger.cell)] = Ground::Taken;
}

void Board::Arm(Piece& piece, const Passenger& passenger) const {
    piece.effect = passenger.effect;
    switch (passenger.effect) {
    // The threshold is fixed here: with one empty neighbour at the start, this rope needs two and
    // the other kind three.
    case Effect::RopeR1: piece.count = EmptyNeighbours(piece.cell) + 1; break;
    case Effect::RopeR2: piece.count = EmptyNeighbours(piece.cell) + 2; break;
    // The update that starts a bomb or a thaw is counted too, hence one more.
    case Effect::Ice: piece.count = ICE_STAGES + 1; break;
    // A countdown of 3 is stored as 4. The update that reveals the bomb leaves 3, and the third
    // one after it dooms the board unless the bomb has left.
    case Effect::Bomb: piece.count = passenger.bombCountDown + 1; break;
    case Effect::Cloak: piece.engaged = passenger.cloakDown; break;
    case Effect::HandShake: piece.count = passenger.handGroup; break;
    default: break;
    }
}

void Board::OpenFrom(int spot) {
    // Only enclosed floor is entered, so the recursion ends and cannot pass the border.
    if (ground[spot] != Ground::Enclosed) return;
    ground[spot] = Ground::Open;
    for (int next : Around(spot)) OpenFrom(next);
}

void Board::FindRoutes() {
    // The flood can only open cells, so old routes are closed first.
    std::ranges::replace(ground, Ground::Open, Ground::Enclosed);
    for (int x = 0; x < stride - 2; ++x) OpenFrom(SpotOf({x, 0}));
}

void Board::Remove(PassengerId id) {
    Piece& piece = pieces[id];
    // Marked as gone before the update, so that a bomb leaving on its last move does not go off.
    piece.place = Place::Gone;
    --remaining;
    ground[SpotOf(piece.cell)] = Ground::Enclosed;
    // Opens the cell without testing for a route, hence the precondition of `SendOff`. A departure
    // closes no route, so flooding from here is enough.
    OpenFrom(SpotOf(piece.cell));
    CountMove(piece.cell);
}

/// Loading counts as a move that vacates no cell.
void Board::CountMove(std::optional<Cell> vacated) {
    for (Piece& piece : pieces) {
        if (piece.effect == Effect::None || piece.place != Place::Standing) continue;
        Advance(piece, vacated && AreNeighbours(piece.cell, *vacated), !vacated);
    }
}

void Board::Advance(Piece& piece, bool neighbourLeft, bool loading) {
    const bool reachable = HasRoute(SpotOf(piece.cell));
    switch (piece.effect) {
    case Effect::Hidden:
        // The route test matters in the front row, where a passenger may have the exit before it
        // but no empty cell beside it.
        if (reachable || EmptyNeighbours(piece.cell) > 0) piece.effect = Effect::None;
        break;
    case Effect::RopeR1:
    case Effect::RopeR2:
        if (EmptyNeighbours(piece.cell) >= piece.count) piece.effect = Effect::None;
        break;
    case Effect::Ice:
        // Thawing, once begun, goes on. From a count of 3, the update that starts it leaves 2, and
        // two more free the passenger.
        piece.engaged |= neighbourLeft || (piece.cell.y < ICE_FRONT_ROWS ? !loading : reachable);
        if (piece.engaged && --piece.count == 0) piece.effect = Effect::None;
        break;
    case Effect::Bomb:
        piece.engaged |= neighbourLeft || reachable;
        if (piece.engaged && --piece.count == 0) doomed = true;
        break;
    case Effect::Cloak:
        // Checked at once, so the cloaks later in the list still count as they were before this move.
        piece.engaged = !piece.engaged;
        if (piece.engaged && IsEveryoneCloaked()) doomed = true;
        break;
    default: break;
    }
}

bool Board::IsEveryoneCloaked() const {
    return std::ranges::all_of(pieces, [](const Piece& piece) {
        // Passengers still inside a spawner do not count, so they cannot save the board.
        return piece.place != Place::Standing || (piece.effect == Effect::Cloak && piece.engaged);
    });
}

/// A release is no move, and by filling a cell it can free or uncover nobody: the effects need no update.
void Board::Settle() {
    for (Queue& queue : queues) {
        if (queue.first == queue.end) continue;
        Piece& next = pieces[queue.end - 1];
        // A spawner releases at most one passenger a call, since its front cell is then taken.
        if (ground[SpotOf(next.cell)] == Ground::Taken) continue;
        next.place = Place::Standing;
        --queue.end;
        ground[SpotOf(next.cell)] = Ground::Taken;
        // The filled cell may have cut off the floor behind it, so the routes are found anew.
        FindRoutes();
    }
}

} // namespace LevelAuthoring

#include "tools/levels/draft.h"

#include <algorithm>

namespace LevelAuthoring {
namespace {

/// Those most easily told apart come first. Gray is last because hidden passengers are drab too.
constexpr std::array PALETTE{Colour::Red,    Colour::Blue, Colour::Yellow, Colour::Green, Colour::Purple,
                             Colour::Orange, Colour::Pink, Colour::Lime,   Colour::Navy,  Colour::Gray};
/// A level draws its colours from this many more than it needs, so that neighbouring levels differ.
constexpr int SPARE_COLOURS = 3;

constexpr int SHORTEST_FUSE = 3;
constexpr int LONGEST_FUSE = 9;
/// Chance, at each tap, that the order takes a free bomb or cloak before anybody else.
constexpr int URGENCY_PERCENT = 30;
/// Riders swap buses only with those who leave at most this many taps later; the dock could not bridge more.
constexpr int SWAP_REACH = 5;

std::vector<Colour> ChooseColours(const Level& level, int count, Dice& dice) {
    const int usable = level.Has(Effect::Hidden) ? COLOUR_COUNT - 1 : COLOUR_COUNT;
    const int choice = std::max(count, std::min(count + SPARE_COLOURS, usable));
    std::vector<Colour> colours{PALETTE.begin(), PALETTE.begin() + choice};
    dice.Shuffle(colours);
    colours.resize(count);
    return colours;
}

/// `queued` holds the free passengers, longest free first. Taking the newest digs into the crowd, which
/// makes a hard level; taking one of the oldest peels it layer by layer, which makes an easy one.
PassengerId ChooseNext(const Board& board, const std::vector<PassengerId>& queued, int digPercent,
                       Dice& dice) {
    for (PassengerId id : queued) {
        const bool urgent = board.EffectOf(id) == Effect::Bomb || board.EffectOf(id) == Effect::Cloak;
        if (urgent && dice.Percent(URGENCY_PERCENT)) return id;
    }
    if (dice.Percent(digPercent)) return queued.back();
    return queued[dice.Below(1 + dice.Below(queued.size()))];
}

} // namespace

std::optional<Draft> Draft::Deal(const Plan& plan, Dice& dice) {
    Draft draft{plan.figure};
    for (Passenger& passenger : draft.level.passengers) {
        if (passenger.effect == Effect::Bomb)
            passenger.bombCountDown = dice.Between(SHORTEST_FUSE, LONGEST_FUSE);
    }
    if (!draft.ChooseOrder(dice)) return std::nullopt;
    draft.ChooseBuses(plan.colours, dice);
    if (!draft.HandOutHats(plan.hats, dice)) return std::nullopt;
    draft.Paint();
    if (!draft.IsWinnable(true)) return std::nullopt;
    return draft;
}

bool Draft::Vary(Dice& dice) {
    constexpr int RECOLOUR_PERCENT = 15;
    constexpr int RETIME_PERCENT = 15;

    Draft varied = *this;
    if (dice.Percent(RECOLOUR_PERCENT)) {
        varied.SwapBusColours(dice);
    } else if (level.Has(Effect::Bomb) && dice.Percent(RETIME_PERCENT)) {
        varied.RetimeBomb(dice);
    } else {
        varied.SwapRiders(dice);
    }
    varied.Paint();
    if (!varied.IsWinnable(false)) return false;
    *this = std::move(varied);
    return true;
}

bool Draft::ChooseOrder(Dice& dice) {
    constexpr int MOST_DIGGING_PERCENT = 60;
    const int digPercent = dice.Between(0, MOST_DIGGING_PERCENT);

    Board board{level, true};
    std::vector<PassengerId> queued;
    while (!board.IsEmpty()) {
        std::erase_if(queued, [&](PassengerId id) { return !board.IsFree(id); });
        std::vector<PassengerId> free = board.FreePassengers();
        dice.Shuffle(free);
        for (PassengerId id : free) {
            if (std::ranges::count(queued, id) == 0) queued.push_back(id);
        }
        if (queued.empty() || board.IsDoomed()) return false;

        const PassengerId next = ChooseNext(board, queued, digPercent, dice);
        solution[Mode::Bus].push_back(board.CellOf(next));
        // Before the colours are dealt there is no dock to refuse a partner: the whole group goes.
        std::vector<PassengerId> party = board.PartnersOf(next);
        party.insert(party.begin(), next);
        for (PassengerId id : party) {
            board.SendOff(id);
            order.push_back(id);
            solution[Mode::BusWithoutEffects].push_back(board.CellOf(id));
        }
        board.Settle();
    }
    solution[Mode::Dock] = solution[Mode::Bus];
    return true;
}

/// The queue goes through all the colours in rounds, so each gets its share and none comes twice running.
void Draft::ChooseBuses(int colours, Dice& dice) {
    std::vector<Colour> round = ChooseColours(level, colours, dice);
    while (level.buses.size() * BUS_SEATS < order.size()) {
        dice.Shuffle(round);
        if (!level.buses.empty() && level.buses.back().colour == round.front()) std::ranges::reverse(round);
        for (Colour colour : round) level.buses.push_back({colour});
    }
    level.buses.resize(order.size() / BUS_SEATS);
    busOf.resize(order.size());
    for (int turn = 0; turn < std::ssize(order); ++turn) busOf[order[turn]] = turn / BUS_SEATS;
}

/// Hats tend to go to passengers who leave one after another, which gives buses of two and three reserved
/// seats.
bool Draft::HandOutHats(int hats, Dice& dice) {
    constexpr int NEW_PARTY_PERCENT = 55;

    std::vector<PassengerId> bareheaded = order;
    std::erase_if(bareheaded, [&](PassengerId id) {
        return id >= std::ssize(level.passengers) || level.passengers[id].effect != Effect::None;
    });
    if (std::ssize(bareheaded) < hats) return false;
    int place = 0;
    for (int given = 0; given < hats; ++given) {
        if (given == 0 || place == std::ssize(bareheaded) || dice.Percent(NEW_PARTY_PERCENT)) {
            place = dice.Below(bareheaded.size());
        }
        level.passengers[bareheaded[place]].effect = Effect::Reserved;
        bareheaded.erase(bareheaded.begin() + place);
    }
    return true;
}

void Draft::SwapRiders(Dice& dice) {
    const int first = dice.Below(order.size() - 1);
    const int second = std::min<int>(first + dice.Between(1, SWAP_REACH), order.size() - 1);
    std::swap(busOf[order[first]], busOf[order[second]]);
}

void Draft::SwapBusColours(Dice& dice) {
    const int first = dice.Below(level.buses.size());
    const int second = dice.Below(level.buses.size());
    std::swap(level.buses[first].colour, level.buses[second].colour);
}

void Draft::RetimeBomb(Dice& dice) {
    std::vector<Passenger*> bombs;
    for (Passenger& passenger : level.passengers) {
        if (passenger.effect == Effect::Bomb) bombs.push_back(&passenger);
    }
    Passenger* bomb = dice.Pick(bombs);
    bomb->bombCountDown = dice.Between(SHORTEST_FUSE, LONGEST_FUSE);
}

bool Draft::IsWinnable(bool mayStartAfresh) {
    const Taps& busTaps = solution.at(Mode::Bus);
    if (!Proves(level, Mode::Bus, busTaps) ||
        !Proves(level, Mode::BusWithoutEffects, solution.at(Mode::BusWithoutEffects)))
        return false;
    for (const Taps& taps : {busTaps, solution.at(Mode::Dock)}) {
        if (Proves(level, Mode::Dock, taps)) {
            solution[Mode::Dock] = taps;
            return true;
        }
    }
    if (!mayStartAfresh) return false;
    const auto dockTaps = SolveQuickly(level, Mode::Dock);
    if (dockTaps) solution[Mode::Dock] = *dockTaps;
    return dockTaps.has_value();
}

/// Gives each passenger its bus's colour, and each bus a reserved seat for every hat among its riders.
void Draft::Paint() {
    for (Bus& bus : level.buses) bus.reservedSeats = 0;
    PassengerId id = 0;
    for (Passenger& passenger : level.passengers) {
        Bus& bus = level.buses[busOf[id++]];
        passenger.colour = bus.colour;
        if (passenger.effect == Effect::Reserved) ++bus.reservedSeats;
    }
    for (Spawner& spawner : level.spawners) {
        for (Colour& colour : spawner.queue) colour = level.buses[busOf[id++]].colour;
    }
}

} // namespace LevelAuthoring

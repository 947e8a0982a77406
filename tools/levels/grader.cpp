/*
 * Plays a level over and over with random but sensible taps, and turns the results into a grade, a
 * recorded game or a list of effects that seldom change anything. CasualChoice picks the taps for
 * all of these, in the ordinary bus mode. A Game is passed by value, so one starting position
 * serves many plays. The dice run on from one play to the next, which lets the plays differ, while
 * starting them from a known seed makes the whole run repeatable.
 */
#include "tools/levels/grader.h"

#include "tools/levels/dice.h"
#include "tools/levels/game.h"

#include <algorithm>

namespace LevelAuthoring {
namespace {

constexpr std::uint64_t SEED = 1;
/// An effect matters once it has upset so many of so many games.
constexpr int UPSETS_NEEDED = 10;
constexpr int UPSET_TRIALS = 100;

std::optional<PassengerId> CasualChoice(const Game& game, Dice& dice) {
    std::vector<PassengerId> free = game.GetBoard().FreePassengers();
    if (free.empty()) return std::nullopt;
    const auto isWanted = [&](PassengerId id) { return game.GetBoard().ColourOf(id) == game.WantedColour(); };
    // The others are dropped only when somebody wanted is free; otherwise the list would be
    // emptied and leave nothing to pick from.
    if (std::ranges::any_of(free, isWanted))
        std::erase_if(free, [&](PassengerId id) { return !isWanted(id); });
    return dice.Pick(free);
}

/// Throws of the dice that a casual game may take to find one that leaves nothing to timing.
constexpr int CASUAL_THROWS = 20;

Outcome PlayCasually(Game game, Dice& dice) {
    while (game.GetOutcome() == Outcome::Open) {
        const auto choice = CasualChoice(game, dice);
        // Leaving here keeps the outcome Open, which GradeLevel counts as a dead end.
        if (!choice) break;
        game.Send(*choice);
    }
    return game.GetOutcome();
}

/// Plays the plainer game casually and repeats each tap in the real one, until the two part ways.
bool IsUpset(Game real, Game plainer, Dice& dice) {
    while (plainer.GetOutcome() == Outcome::Open) {
        const auto choice = CasualChoice(plainer, dice);
        if (!choice) break;
        if (!real.GetBoard().IsFree(*choice)) return true;
        // Both games are still open here, as Send requires: had the outcomes differed, the loop
        // would have ended a tap ago.
        real.Send(*choice);
        plainer.Send(*choice);
        if (real.GetOutcome() != plainer.GetOutcome() || real.WaitingCount() != plainer.WaitingCount()) {
            return true;
        }
    }
    return false;
}

bool HidesSomebody(const Board& board) {
    for (PassengerId id = 0; id < board.PassengerCount(); ++id) {
        if (board.EffectOf(id) == Effect::Hidden) return true;
    }
    return false;
}

bool Matters(const Level& level, Effect effect) {
    const Game real{level, Mode::Bus};
    if (effect == Effect::Hidden) return HidesSomebody(real.GetBoard());
    // Game keeps a pointer to its level, so the plainer one needs a name and must outlive the
    // game.
    const Level plainerLevel = level.Without(effect);
    const Game plainer{plainerLevel, Mode::Bus};
    Dice dice{SEED};
    int upsets = 0;
    for (int trial = 0; trial < UPSET_TRIALS && upsets < UPSETS_NEEDED; ++trial) {
        upsets += IsUpset(real, plainer, dice);
    }
    return upsets == UPSETS_NEEDED;
}

} // namespace

// `games` must be above zero. With 1000 games, 550 wins and 50 dead ends give 55 and 5; the
// remaining 40 percent were lost.
Grade GradeLevel(const Level& level, int games) {
    const Game start{level, Mode::Bus};
    Dice dice{SEED};
    int wins = 0;
    int deadEnds = 0;
    for (int played = 0; played < games; ++played) {
        const Outcome outcome = PlayCasually(start, dice);
        wins += outcome == Outcome::Won;
        deadEnds += outcome == Outcome::Open;
    }
    return {.wins = 100.0 * wins / games, .deadEnds = 100.0 * deadEnds / games};
}

std::optional<CasualGame> RecordCasualGame(const Level& level, std::uint64_t seed) {
    Dice dice{seed};
    for (int throwNumber = 0; throwNumber < CASUAL_THROWS; ++throwNumber) {
        Game game{level, Mode::Bus};
        CasualGame record;
        while (game.GetOutcome() == Outcome::Open) {
            const auto choice = CasualChoice(game, dice);
            if (!choice) break;
            record.taps.push_back(game.GetBoard().CellOf(*choice));
            game.Send(*choice);
        }
        record.outcome = game.GetOutcome();
        if (!game.DependedOnTiming()) return record;
    }
    return std::nullopt;
}

std::vector<Effect> IdleEffects(const Level& level) {
    std::vector<Effect> idle;
    // A new effect must be added here too, or it is never reported as idle.
    for (Effect effect : {Effect::Hidden, Effect::Reserved, Effect::RopeR1, Effect::RopeR2, Effect::Ice,
                          Effect::Bomb, Effect::Cloak, Effect::HandShake}) {
        if (level.Has(effect) && !Matters(level, effect)) idle.push_back(effect);
    }
    return idle;
}

} // namespace LevelAuthoring

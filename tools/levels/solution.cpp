/*
 * Searches for taps that win a level and replays taps to see whether they do. Solve runs
 * BeamSearch at growing widths; a search lengthens its attempts by one tap a round through
 * Successors and keeps the most promising. The search and Proves share IsSound, so both turn down
 * a game that is lost or that hung on timing or a guess.
 */
#include "tools/levels/solution.h"

#include <algorithm>
#include <unordered_set>

namespace LevelAuthoring {
namespace {

/// Most levels fall to the narrowest search; each failure is tried again more widely.
constexpr std::array<std::size_t, 3> BEAM_WIDTHS{20, 200, 2000};
/// An empty dock slot is worth this many free passengers to choose from.
constexpr int SLOT_WORTH = 4;

struct Attempt {
    Game game;
    Taps taps;
    int promise = 0;
};

// A game still open counts as sound, so callers test for a win themselves.
bool IsSound(const Game& game) {
    return game.GetOutcome() != Outcome::Lost && !game.DependedOnTiming() && !game.DependedOnGuess();
}

/// Every distinct position one tap on. Who has left the board decides the dock, so the board tells them
/// apart.
std::vector<Attempt> Successors(const std::vector<Attempt>& attempts) {
    std::vector<Attempt> successors;
    std::unordered_set<std::string> seen;
    for (const Attempt& attempt : attempts) {
        for (PassengerId id : attempt.game.GetBoard().FreePassengers()) {
            Attempt next = attempt;
            next.game.Send(id);
            const Board& board = next.game.GetBoard();
            // The set spans the whole round: two orders of tapping that lead to the same board
            // leave one attempt, the first found.
            if (!IsSound(next.game) || !seen.insert(board.Fingerprint()).second) continue;
            next.taps.push_back(board.CellOf(id));
            // With 9 free and 2 waiting the promise is 9 - 8 = 1; 6 free and 1 waiting give 2 and
            // rank higher.
            next.promise =
                static_cast<int>(board.FreePassengers().size()) - SLOT_WORTH * next.game.WaitingCount();
            successors.push_back(std::move(next));
        }
    }
    return successors;
}

std::optional<Taps> BeamSearch(const Level& level, Mode mode, std::size_t width) {
    std::vector<Attempt> attempts{{Game{level, mode}}};
    if (!IsSound(attempts.front().game)) return std::nullopt;
    while (!attempts.empty()) {
        attempts = Successors(attempts);
        // Looks for a win before the trimming, which could otherwise drop it.
        for (const Attempt& attempt : attempts) {
            if (attempt.game.GetOutcome() == Outcome::Won) return attempt.taps;
        }
        std::ranges::stable_sort(attempts, std::greater{}, &Attempt::promise);
        if (attempts.size() > width) attempts.erase(attempts.begin() + width, attempts.end());
    }
    return std::nullopt;
}

} // namespace

bool Proves(const Level& level, Mode mode, const Taps& taps) {
    Game game{level, mode};
    // Stops at the first tap that is refused or unsound. An empty list passes all_of, so the
    // outcome decides.
    return std::ranges::all_of(taps, [&](Cell cell) { return game.Tap(cell) && IsSound(game); }) &&
           game.GetOutcome() == Outcome::Won;
}

bool Proves(const Level& level, const Solution& solution) {
    return std::ranges::all_of(MODES, [&](Mode mode) { return Proves(level, mode, solution.at(mode)); });
}

std::optional<Taps> Solve(const Level& level, Mode mode) {
    for (std::size_t width : BEAM_WIDTHS) {
        if (auto taps = BeamSearch(level, mode, width)) return taps;
    }
    // Means that no width found a way, not that none exists, since trimming drops attempts.
    return std::nullopt;
}

std::optional<Taps> SolveQuickly(const Level& level, Mode mode) {
    return BeamSearch(level, mode, BEAM_WIDTHS.front());
}

} // namespace LevelAuthoring

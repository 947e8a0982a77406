#pragma once

#include "tools/levels/dice.h"
#include "tools/levels/plan.h"
#include "tools/levels/solution.h"

namespace LevelAuthoring {

/// A plan's figure with colours, hats and buses, and the taps that win it in every way of play.
///
/// It is built backwards from its solution: first an order in which the board can be emptied, then a bus for
/// every three passengers of that order. Each later change is kept only if the same taps still win, so a
/// draft is winnable at all times. Only three alike in the dock may need taps of their own, found by a
/// narrow search, when the bus order would wait there for a colour that is still hidden.
class Draft {
public:
    /// Empty when this throw of the dice ran into a dead end.
    static std::optional<Draft> Deal(const Plan& plan, Dice& dice);

    const Level& GetLevel() const { return level; }
    const Solution& GetSolution() const { return solution; }

    /// Makes one small change at random, unless it would break the solution. Answers whether it did.
    bool Vary(Dice& dice);

private:
    explicit Draft(const Level& figure) : level{figure} {}

    bool ChooseOrder(Dice& dice);
    void ChooseBuses(int colours, Dice& dice);
    bool HandOutHats(int hats, Dice& dice);
    void SwapRiders(Dice& dice);
    void SwapBusColours(Dice& dice);
    void RetimeBomb(Dice& dice);
    void Paint();
    /// A fresh deal may search for taps of the dock's own; a small change must keep one of those it has.
    bool IsWinnable(bool mayStartAfresh);

    Level level;
    Solution solution;
    /// The passengers in the order in which the solution sends them off.
    std::vector<PassengerId> order;
    /// For each passenger, its bus's place in the queue.
    std::vector<int> busOf;
};

} // namespace LevelAuthoring

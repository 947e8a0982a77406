#include "tools/levels/generator.h"

#include "tools/levels/draft.h"
#include "tools/levels/grader.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace LevelAuthoring {
namespace {

constexpr int DEALING_TRIES = 5000;
constexpr int FIRST_DRAFTS = 40;
constexpr int MOST_REFINEMENTS = 800;
/// A rough grade from this many games weeds out most drafts before they are graded in full.
constexpr int ROUGH_GAMES = 80;

/// A draft's flaw is measured in points of grade. These weigh its other faults, and say when it will do.
constexpr double IDLE_EFFECT_FLAW = 15;
constexpr double DEAD_END_FLAW = 0.25;
constexpr double REPEATED_BUS_FLAW = 1;
constexpr double ACCEPTABLE_FLAW = 2.5;

Draft Deal(const Plan& plan, Dice& dice) {
    for (int tries = 0; tries < DEALING_TRIES; ++tries) {
        if (auto draft = Draft::Deal(plan, dice)) return *draft;
    }
    throw std::runtime_error("found no way to empty the board");
}

/// A fresh deal never needs the dock; mixing it makes passengers stand in one another's way.
Draft DealMixed(const Plan& plan, Dice& dice) {
    Draft draft = Deal(plan, dice);
    const int passengers = draft.GetLevel().PassengerCount();
    const int changes = plan.guided ? 0 : dice.Between(passengers / 2, passengers * 3);
    for (int change = 0; change < changes; ++change) draft.Vary(dice);
    return draft;
}

double GradeFlaw(const Plan& plan, const Level& level, int games) {
    const Grade grade = GradeLevel(level, games);
    // A level meant to be certain gets no tolerance.
    const bool letsDown = plan.grade == 100 && grade.wins < 100;
    return std::abs(grade.wins - plan.grade) + DEAD_END_FLAW * grade.deadEnds +
           (letsDown ? ACCEPTABLE_FLAW : 0);
}

double DesignFlaw(const Level& level) {
    double flaw = IDLE_EFFECT_FLAW * IdleEffects(level).size();
    for (std::size_t bus = 1; bus < level.buses.size(); ++bus) {
        if (level.buses[bus].colour == level.buses[bus - 1].colour) flaw += REPEATED_BUS_FLAW;
    }
    return flaw;
}

/// Keeps the least flawed of the drafts shown to it.
class Judge {
public:
    Judge(const Plan& plan, const Draft& first) : plan{plan}, best{first} { Consider(first); }

    const Draft& Best() const { return best; }
    bool IsSatisfied() const { return bestFlaw <= ACCEPTABLE_FLAW; }

    void Consider(const Draft& draft) {
        const Level& level = draft.GetLevel();
        const double roughFlaw = GradeFlaw(plan, level, ROUGH_GAMES);
        if (roughFlaw > bestFlaw) return;
        const double designFlaw = DesignFlaw(level);
        if (roughFlaw + designFlaw > bestFlaw) return;
        const double flaw = GradeFlaw(plan, level, GRADING_GAMES) + designFlaw;
        if (flaw > bestFlaw) return;
        best = draft;
        bestFlaw = flaw;
    }

private:
    const Plan& plan;
    Draft best;
    double bestFlaw = HUGE_VAL;
};

} // namespace

SolvedLevel Generate(const Plan& plan) {
    constexpr int MOST_CHANGES_AT_ONCE = 6;

    Dice dice{static_cast<std::uint64_t>(plan.number) << 32 | static_cast<std::uint32_t>(plan.seed)};
    Judge judge{plan, DealMixed(plan, dice)};
    for (int count = 1; count < FIRST_DRAFTS && !judge.IsSatisfied(); ++count) {
        judge.Consider(DealMixed(plan, dice));
    }
    for (int count = 0; count < MOST_REFINEMENTS && !judge.IsSatisfied(); ++count) {
        Draft draft = judge.Best();
        bool changed = false;
        for (int left = dice.Between(1, MOST_CHANGES_AT_ONCE); left > 0; --left) changed |= draft.Vary(dice);
        if (changed) judge.Consider(draft);
    }

    SolvedLevel solved{judge.Best().GetLevel(), judge.Best().GetSolution()};
    if (plan.guided) solved.level.tutorialSteps = solved.solution.at(Mode::Bus);
    Validate(solved.level);
    return solved;
}

} // namespace LevelAuthoring

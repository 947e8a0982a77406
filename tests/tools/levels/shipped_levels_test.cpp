/*
 * Checks the levels that the game ships, read from its data files, and the generator that makes
 * levels from plans. Shipped loads a level by number; the tests then replay its stored solution,
 * follow which elements appear when, and compare grades along the sequence. The paths are
 * relative, so the tests must run from the folder that holds the data.
 */
#include "tools/levels/generator.h"
#include "tools/levels/grader.h"
#include "tools/levels/level_file.h"
#include "tools/levels/text_file.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <set>

namespace LevelAuthoring {
namespace {

Level Shipped(int number) {
    return ParseLevel(ReadText(LevelPath(number)));
}

// Both ends are included, so 26 to 35 averages ten levels; first must not be greater than last.
double MeanGrade(int first, int last) {
    constexpr int GAMES = 200;
    double sum = 0;
    for (int number = first; number <= last; ++number) sum += GradeLevel(Shipped(number), GAMES).wins;
    return sum / (last - first + 1);
}

std::set<std::string> ElementsOf(const Level& level) {
    std::set<std::string> elements;
    if (!level.walls.empty()) elements.insert("Wall");
    if (!level.spawners.empty()) elements.insert("Spawner");
    for (const Passenger& passenger : level.passengers) {
        if (passenger.effect != Effect::None) elements.emplace(NameOf(passenger.effect));
    }
    return elements;
}

TEST(ShippedLevels, EachIsProvedWinnableAndEveryEffectMatters) {
    ASSERT_GE(CountLevels(), 100);
    for (int number = 1; number <= CountLevels(); ++number) {
        const Level level = Shipped(number);
        EXPECT_TRUE(Proves(level, ParseSolution(ReadText(SolutionPath(number))))) << number;
        EXPECT_THAT(IdleEffects(level), testing::IsEmpty()) << number;
    }
}

TEST(ShippedLevels, EachElementArrivesAloneWithADescription) {
    const std::string descriptions = ReadText("data/strings/en/tutorial.json");
    std::set<std::string> known;
    for (int number = 1; number <= 45; ++number) {
        const Level level = Shipped(number);
        const std::set<std::string> elements = ElementsOf(level);
        // Both sets are sorted, as includes requires. A level with nothing new, or with no
        // elements at all, is skipped.
        if (std::ranges::includes(known, elements)) continue;
        SCOPED_TRACE(number);
        EXPECT_EQ(elements.size(), 1u);
        // The quotes make the whole key match, not the beginning of a longer one.
        EXPECT_THAT(descriptions, testing::HasSubstr('"' + level.descriptionKey + '"'));
        EXPECT_FALSE(level.useInRandomizer);
        known.insert(elements.begin(), elements.end());
    }
    EXPECT_EQ(known.size(), 10u);
}

TEST(ShippedLevels, GrowHarderInWaves) {
    EXPECT_EQ(MeanGrade(1, 5), 100);
    EXPECT_NEAR(MeanGrade(26, 35), 60, 6);
    EXPECT_NEAR(MeanGrade(86, 95), 20, 5);
    // Every fifth level from 10 to 95 must be clearly harder than its successor: if level 20
    // grades 40, level 21 must grade above 55.
    for (int hard = 10; hard < 100; hard += 5) {
        EXPECT_GT(MeanGrade(hard + 1, hard + 1), MeanGrade(hard, hard) + 15) << hard;
    }
}

TEST(Generator, MeetsAPlanAndTheSolverAgrees) {
    const Plan plan = ParsePlans("level 1 Trial\ncolours 5 grade 50 hats 2 queue 5\n"
                                 "oooooo\noIHHoo\no?oo1o\nooBooo\n#o^^o#\n")
                          .at(0);
    const SolvedLevel solved = Generate(plan);
    const Level level = ParseLevel(FormatLevel(solved.level));
    EXPECT_TRUE(Proves(level, solved.solution));
    EXPECT_NEAR(GradeLevel(level).wins, 50, 5);
    // A second run on the same plan must give the same text, so generation may not depend on
    // anything that changes between runs.
    EXPECT_EQ(FormatLevel(Generate(plan).level), FormatLevel(level));
    for (Mode mode : MODES) EXPECT_TRUE(Proves(level, mode, Solve(level, mode).value())) << NameOf(mode);
}

} // namespace
} // namespace LevelAuthoring

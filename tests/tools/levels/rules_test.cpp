/*
 * Plays the level tool's model of the rules on tiny boards written as text and checks what is
 * taken, refused, won and lost. RedLevel and Crowd turn rows of letters into a level, and Play
 * taps through it in a Game and returns the run as a string such as "-+++ won", so that a rule is
 * one line to compare. Other tests ask Solve and Proves which taps count as a proof, or expect
 * ParseLevel and Validate to throw with a certain message. Cells are written as column, then row,
 * and row 0 is the front, where passengers leave.
 */
#include "tools/levels/level_file.h"
#include "tools/levels/plan.h"

#include <cctype>
#include <gmock/gmock.h>

namespace LevelAuthoring {
namespace {

/// An all-red level from the symbols of a plan, so that only the board's rules are in play.
Level RedLevel(const std::vector<std::string>& rows, int queueLength = 1) {
    Level level;
    DrawFigure(level, rows, queueLength);
    // The division rounds up, so a last bus may stay partly empty: with three seats, 4 passengers
    // need (4 + 3 - 1) / 3 = 2 buses. The figure has to be drawn first, as the count comes from
    // it.
    level.buses.resize((level.PassengerCount() + BUS_SEATS - 1) / BUS_SEATS);
    return level;
}

/// Rows of passengers by the initial of their colour; a capital wears a hat.
Level Crowd(const std::vector<std::string>& rows, std::vector<Bus> buses, int slots) {
    // The first row sets the width, so there must be at least one row and the others must be no
    // shorter.
    Level level{.width = static_cast<int>(rows[0].size()),
                .height = static_cast<int>(rows.size()),
                .slots = slots,
                .buses = std::move(buses)};
    for (int y = 0; y < level.height; ++y) {
        for (int x = 0; x < level.width; ++x) {
            // Any letter but r stands for blue, so these boards have neither gaps nor walls.
            // Passengers are added row by row, which puts the one at (x, y) at index y * width +
            // x; tests below pick passengers by that index.
            level.passengers.push_back({{x, y},
                                        std::tolower(rows[y][x]) == 'r' ? Colour::Red : Colour::Blue,
                                        std::isupper(rows[y][x]) ? Effect::Reserved : Effect::None});
        }
    }
    return level;
}

/// A plus for each tap taken and a minus for each refused, then the outcome.
std::string Play(const Level& level, const Taps& taps, Mode mode = Mode::Bus) {
    // The texts are indexed by the value of the outcome, so their order has to follow the enum's.
    constexpr std::array OUTCOMES{" open", " won", " lost"};
    Game game{level, mode};
    std::string record;
    // A refused tap is recorded and play goes on, so a case can try the same cell again later.
    for (Cell cell : taps) record += game.Tap(cell) ? '+' : '-';
    return record + OUTCOMES[static_cast<int>(game.GetOutcome())];
}

TEST(BoardRules, TapsAreTakenAndRefusedAsInTheGame) {
    // In the first case the middle passenger at (1, 1) has a wall ahead, and the empty cell beside
    // it is shut in by the passenger at (0, 0), hence the minus. Once (0, 0) has left, the way
    // through (0, 1) is open and the other three taps are taken. The bomb cases show what counts
    // as a move: "Boo" is lost after two single taps, "BHH" after one tap that sends two partners.
    const struct {
        const char* rule;
        std::vector<std::string> rows;
        Taps taps;
        const char* record;
    } cases[] = {
        {"enclosed floor is no route", {"o#", ".o", "#o"}, {{1, 1}, {0, 0}, {1, 1}, {1, 2}}, "-+++ won"},
        {"a release closes the way again", {"o<", "o#"}, {{0, 0}, {0, 1}, {0, 0}, {0, 1}}, "+-++ won"},
        {"front ice thaws from the first move",
         {"Ioooo"},
         {{4, 0}, {3, 0}, {0, 0}, {2, 0}, {0, 0}},
         "++-++ open"},
        {"back ice in reach thaws from loading",
         {".oo", ".#o", "I##"},
         {{1, 0}, {0, 2}, {2, 0}, {0, 2}},
         "+-++ open"},
        {"back ice out of reach stays",
         {"oooo", "o###", "I###"},
         {{1, 0}, {2, 0}, {0, 0}, {0, 1}, {0, 2}},
         "++++- open"},
        {"a rope counts only newly empty cells", {".1o", "###"}, {{1, 0}, {2, 0}, {1, 0}}, "-++ won"},
        {"a refilled cell counts once", {">o2o"}, {{1, 0}, {1, 0}, {2, 0}, {3, 0}, {2, 0}}, "++-++ won"},
        {"a bomb goes off on its last count", {"Boo"}, {{1, 0}, {2, 0}}, "++ lost"},
        {"a bomb is defused on its last count", {"Boo"}, {{1, 0}, {0, 0}, {2, 0}}, "+++ won"},
        {"the revealing move is free", {"ooo", "B##"}, {{0, 0}, {1, 0}, {0, 1}}, "+++ open"},
        {"each partner is a move", {"BHH"}, {{1, 0}}, "+ lost"},
        {"partners go from any row", {"o##", "HHH"}, {{0, 0}, {0, 1}, {2, 1}}, "++- won"},
        {"a cloak opens on alternate moves", {"Coo"}, {{0, 0}, {1, 0}, {0, 0}, {2, 0}}, "-+++ won"},
        {"a cloak that closes ahead of a shut one loses", {"cCo"}, {{2, 0}}, "+ lost"},
        {"a cloak that opens first saves the other", {"Cco"}, {{2, 0}, {0, 0}, {1, 0}}, "+++ won"},
        {"a passenger yet to be released saves no cloak", {"c#o<"}, {{2, 0}}, "+ lost"},
    };
    for (const auto& each : cases) EXPECT_EQ(Play(RedLevel(each.rows), each.taps), each.record) << each.rule;
}

TEST(DockRules, TheLastSlotTakesOnlySomebodyWhoLeavesAtOnce) {
    const Level level = Crowd({"bbbrrr"}, {{Colour::Red}, {Colour::Blue}}, 3);
    // The red bus stands first, so the blues have to wait, and the third takes the last of the
    // three slots. In the next line only two blues wait while three reds fill their bus; the blue
    // bus then takes them.
    EXPECT_EQ(Play(level, {{0, 0}, {1, 0}, {2, 0}}), "+++ lost");
    EXPECT_EQ(Play(level, {{0, 0}, {1, 0}, {3, 0}, {4, 0}, {5, 0}, {2, 0}}), "++++++ won");
    // Without buses, three alike leave together, so the third blue clears the slots it would have
    // filled. Two blues and a red fill them and lose.
    EXPECT_EQ(Play(level, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}, Mode::Dock), "++++++ won");
    EXPECT_EQ(Play(level, {{0, 0}, {1, 0}, {3, 0}}, Mode::Dock), "+++ lost");
}

TEST(DockRules, ReservedSeatsAreKeptForHatsEvenWithoutEffects) {
    const Level level = Crowd({"Rrrrrr"}, {{Colour::Red, 1}, {Colour::Red}}, 2);
    // The first red bus keeps one of its seats for a hat. Two passengers board, the third waits,
    // and the fourth takes the last slot. Below, the hat goes fourth, fills the kept seat and lets
    // the next bus come.
    EXPECT_EQ(Play(level, {{1, 0}, {2, 0}, {3, 0}, {4, 0}}, Mode::BusWithoutEffects), "++++ lost");
    EXPECT_EQ(Play(level, {{1, 0}, {2, 0}, {3, 0}, {0, 0}, {4, 0}, {5, 0}}), "++++++ won");
}

TEST(Proofs, LeaveNothingToAGuessOrToTiming) {
    Level dig = Crowd({"bbb", "rrr"}, {{Colour::Red}, {Colour::Blue}}, 5);
    EXPECT_TRUE(Solve(dig, Mode::Bus));
    // The last passenger is the red at (2, 1). Hiding its colour leaves the level without a proof,
    // although the board is otherwise unchanged; with effects off the proof is back.
    dig.passengers.back().effect = Effect::Hidden;
    EXPECT_FALSE(Solve(dig, Mode::Bus));
    EXPECT_TRUE(Solve(dig, Mode::BusWithoutEffects));

    Level group = RedLevel({"HHH"});
    EXPECT_TRUE(Proves(group, Mode::Bus, {{1, 0}}));
    // One tap on the middle sends all three partners. The same tap stops being a proof when there
    // are only three slots.
    group.slots = 3;
    EXPECT_FALSE(Proves(group, Mode::Bus, {{1, 0}}));

    // The hidden red at the back shows once the blues beside it have gone; three alike started before
    // that were a guess.
    Level behind = Crowd({"rrb", "rbb"}, {{Colour::Red}, {Colour::Blue}}, 5);
    // Index 3 on a board three wide is the cell (0, 1), the third tap of the first list and the
    // last of the second.
    behind.passengers[3].effect = Effect::Hidden;
    const Taps blind{{0, 0}, {1, 0}, {0, 1}, {2, 0}, {2, 1}, {1, 1}};
    const Taps seeing{{2, 0}, {2, 1}, {1, 1}, {0, 0}, {1, 0}, {0, 1}};
    EXPECT_FALSE(Proves(behind, Mode::Dock, blind));
    EXPECT_TRUE(Proves(behind, Mode::Dock, seeing));
    EXPECT_TRUE(Proves(behind, Mode::BusWithoutEffects, blind));
}

TEST(DockRules, APartnerWhoFindsTheDockFullLetsGoAndStays) {
    Level group = Crowd({"bbb"}, {{Colour::Red}, {Colour::Blue}}, 2);
    for (Passenger& passenger : group.passengers) passenger.effect = Effect::HandShake;
    // The blues cannot board the red bus, so the tapped one and the partner on the left fill both
    // slots. The tap itself is taken, the level is lost, and the passenger on the right keeps the
    // cell but no longer the handshake.
    Game game{group, Mode::Bus};
    ASSERT_TRUE(game.Tap({1, 0}));
    EXPECT_EQ(game.GetOutcome(), Outcome::Lost);
    EXPECT_FALSE(game.GetBoard().At({0, 0}));
    const auto refused = game.GetBoard().At({2, 0});
    ASSERT_TRUE(refused);
    EXPECT_EQ(game.GetBoard().EffectOf(*refused), Effect::None);
}

TEST(Validation, RefusesWhatTheGameRefuses) {
    // The reason is a part of the expected message, so rewording an error in the tool means
    // changing it here too.
    const struct {
        const char* reason;
        void (*spoil)(Level&);
    } cases[] = {
        {"out of range",
         [](Level& level) {
             level.walls.push_back({9, 0});
         }},
        {"used twice",
         [](Level& level) {
             level.walls.push_back({0, 0});
         }},
        {"faces off", [](Level& level) { level.spawners[0].direction = Direction::Back; }},
        {"match the buses", [](Level& level) { level.spawners[0].queue[0] = Colour::Blue; }},
        {"reserved seats", [](Level& level) { level.buses[0].reservedSeats = 1; }},
        {"points at nobody",
         [](Level& level) {
             level.tutorialSteps.push_back({1, 1});
         }},
        {"unbroken row",
         [](Level& level) {
             level.passengers[1].cell = {1, 1};
         }},
    };
    for (const auto& each : cases) {
        // Every case spoils a new level: two partners in front, a spawner at (0, 1) that faces
        // them, and an empty cell at (1, 1). That cell is why a tutorial step there points at
        // nobody, and why moving a partner there breaks the row.
        Level level = RedLevel({"HH", "^."});
        each.spoil(level);
        EXPECT_THAT([&] { ParseLevel(FormatLevel(level)); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(each.reason)));
    }
}

TEST(Validation, KeepsEveryPassengerClearOfThePowerUps) {
    // A 9:16 window shows eight rows of a closely framed board above the power-ups; wider or taller
    // boards are framed from further away and show all of theirs.
    const struct {
        int width;
        int height;
        bool fits;
    } cases[] = {{8, 8, true},  {3, 9, false},  {8, 9, false},  {9, 9, true},
                 {8, 10, true}, {11, 12, true}, {12, 5, false}, {5, 13, false}};
    for (const auto& [width, height, fits] : cases) {
        // The three passengers stay in the front row while the board is resized around them, so
        // the narrowest case is 3 wide. The answer does not simply follow the height: 8 x 9 is
        // refused, yet 8 x 10 passes.
        Level level = RedLevel({"ooo"});
        level.width = width;
        level.height = height;
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        if (fits) {
            EXPECT_NO_THROW(Validate(level));
        } else {
            EXPECT_THAT([&] { Validate(level); },
                        testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("does not fit")));
        }
    }
}

} // namespace
} // namespace LevelAuthoring

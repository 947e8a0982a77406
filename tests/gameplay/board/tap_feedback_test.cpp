/*
 * Measures the sounds and vibrations that a single tap causes, for a passenger who may leave, one
 * who is shut in and one already walking. The fixture starts a level with two full rows, and both
 * Tap overloads go through Counted, which compares the totals from Now before and after the
 * action.
 */
#include "gameplay/board/level_controller.h"
#include "gameplay/elements/base_character_behavior.h"
#include "platform/scene/camera.h"
#include "tests/player/board_player.h"
#include "tests/player/fixture_level.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

/// What the player hears and feels of one tap, counted from before it.
struct Feedback {
    int clicks = 0;
    int refusals = 0;
    int vibrations = 0;
};

class TapFeedback : public ::testing::Test {
protected:
    TapFeedback() {
        // The front row can leave at once, while the back row is shut in behind it.
        PlayFixtureLevel(Level({"R R R", "B B B"}));
        player.Wait(0.5s);
    }

    Feedback Tap(ElementPosition cell) {
        return Counted([&] { TapCell(player, cell); });
    }

    /// Taps where the passenger stands now, on its cell or on its way.
    Feedback Tap(const BaseCharacterBehavior& passenger) {
        // Aims half a unit above the passenger's position and projects that through the main
        // camera, so the tap follows a passenger that has left its cell.
        const Vector3 point = passenger.GetTransform().Position() + Vector3(0, 0.5f, 0);
        return Counted([&] { player.TapAt(Vector2(Camera::Main()->WorldToScreenPoint(point))); });
    }

    template <class Action>
    Feedback Counted(Action action) {
        // The recorded totals keep growing, so only the difference belongs to this action.
        const Feedback before = Now();
        action();
        const Feedback after = Now();
        return {after.clicks - before.clicks, after.refusals - before.refusals,
                after.vibrations - before.vibrations};
    }

    Feedback Now() const {
        return {player.audio->Count("click"), player.audio->Count("click_blocked"),
                static_cast<int>(player.vibrator->calls.size())};
    }

    Player player;
};

TEST_F(TapFeedback, AnAllowedTapClicksTwiceAndARefusedOneShakesWithTheBlockedSound) {
    const Feedback allowed = Tap({0, 0});
    EXPECT_EQ(allowed.clicks, 2) << "the tap and the passenger's own reaction each start the click";
    EXPECT_EQ(allowed.refusals, 0);
    EXPECT_EQ(allowed.vibrations, 1);

    // The tap on (0, 0) opened a way for (0, 1) only; (1, 1) still has passengers in front and on
    // both sides.
    auto* shut = dynamic_cast<BaseCharacterBehavior*>(LevelController::GetLevelElement({1, 1}));
    ASSERT_NE(shut, nullptr);
    // Read before the tap, because the shake has already moved the passenger by the time Tap
    // returns.
    const Vector3 rest = shut->GetTransform().Position();
    const Feedback refused = Tap({1, 1});
    EXPECT_EQ(refused.clicks, 0);
    EXPECT_EQ(refused.refusals, 1);
    EXPECT_EQ(refused.vibrations, 1);
    EXPECT_NE(shut->GetTransform().Position(), rest) << "it shakes";
    player.Wait(0.3s);
    EXPECT_EQ(shut->GetTransform().Position(), rest) << "and comes to rest where it stood";
    EXPECT_FALSE(shut->IsSubmitted());
}

TEST_F(TapFeedback, ASecondTapOnAPassengerAlreadyOnItsWayIsNotFeltAtAll) {
    auto* walker = dynamic_cast<BaseCharacterBehavior*>(LevelController::GetLevelElement({2, 0}));
    ASSERT_NE(walker, nullptr);
    Tap({2, 0});
    ASSERT_TRUE(walker->IsSubmitted());
    // The passenger is tapped by its position, since its old cell no longer tells where it is.
    const Feedback again = Tap(*walker);
    EXPECT_EQ(again.clicks, 0);
    EXPECT_EQ(again.refusals, 0);
    EXPECT_EQ(again.vibrations, 0);
}

} // namespace
} // namespace Testing

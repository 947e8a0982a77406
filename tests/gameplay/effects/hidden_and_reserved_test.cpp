/*
 * Covers two effects: the hidden passenger, whose colour is covered until it can leave, and the
 * reserved one, who wears a hat. Hidden tests follow the uncovering in steps, since the colour
 * returns at once while the effect stays on the passenger until its mark has faded. The hat is
 * checked by its distance from the head, both standing and on the move.
 */
#include "gameplay/effects/reserved_character_special_effect.h"
#include "gameplay/effects/unknown_character_special_effect.h"
#include "gameplay/elements/base_character_behavior.h"
#include "gameplay/flow/game_controller.h"
#include "platform/scene/particle_system.h"
#include "tests/gameplay/effects/effect_board.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

// Looks through the whole scene from its roots, as the smoke need not belong to the passenger;
// each system with the matching name adds one.
int SmokeCount() {
    int count = 0;
    for (const GameObject* root : GameObject::Roots())
        for (const ParticleSystem* system : root->GetComponentsInChildren<ParticleSystem>())
            count += system->Object().name == "Reveal smoke";
    return count;
}

// Anything but the covering colour counts as shown. The cell must hold a passenger.
bool ShowsItsColour(const EffectBoard& board, int x, int y) {
    const auto* passenger = dynamic_cast<const BaseCharacterBehavior*>(board.At(x, y));
    return passenger->characterRenderer->material->GetColor() != Color::Hex(0x4A4760);
}

TEST(Hidden, OneThatCanLeaveAtLoadIsUncoveredAtOnceWithoutSmoke) {
    EffectBoard board{Level({"Rh R R", "B B B"})};
    EXPECT_EQ(board.EffectAt<UnknownCharacterSpecialEffect>(0, 0), nullptr);
    EXPECT_TRUE(ShowsItsColour(board, 0, 0));
    EXPECT_EQ(SmokeCount(), 0);
}

TEST(Hidden, AShutInOneStaysCoveredUntilANeighbourLeavesThenItsMarkFades) {
    EffectBoard board{Level({"R R R", "B Bh B", "G G G"})};
    auto* hidden = board.EffectAt<UnknownCharacterSpecialEffect>(1, 1);
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(ShowsItsColour(board, 1, 1));

    // All four neighbouring cells are occupied, so this tap is refused.
    TapCell(board, {1, 1});
    board.Wait(A_MOVE);
    ASSERT_NE(board.EffectAt<UnknownCharacterSpecialEffect>(1, 1), nullptr)
        << "a refused tap reveals nothing";
    EXPECT_TRUE(hidden->IsHidden());

    TapCell(board, {1, 0});
    board.Frame();
    EXPECT_FALSE(hidden->IsHidden());
    EXPECT_TRUE(ShowsItsColour(board, 1, 1));
    EXPECT_EQ(SmokeCount(), 1);
    // The fade is bracketed: the effect is still there after about 0.3s and gone after about 0.7s.
    board.Wait(0.3s);
    EXPECT_NE(board.EffectAt<UnknownCharacterSpecialEffect>(1, 1), nullptr) << "the mark is still fading";
    board.Wait(0.4s);
    EXPECT_EQ(board.EffectAt<UnknownCharacterSpecialEffect>(1, 1), nullptr);
}

TEST(Hidden, UnloadingWhileItsMarkFadesLeavesThePooledPassengerPlain) {
    EffectBoard board{Level({"R R R", "B Bh B", "G G G"})};
    TapCell(board, {1, 0});
    // Leaves in the middle of the fade, which lasts beyond 0.3s.
    board.Wait(0.2s);
    GameController::ReturnToMenu();
    board.Wait(1s);
    // Inactive objects are searched too, since a pooled passenger would otherwise be missed.
    EXPECT_TRUE(FindComponents<UnknownCharacterSpecialEffect>(Inactive::Include).empty());
}

TEST(Reserved, ThePassengerWearsItsHatOnItsHeadFromTheBoardToTheBus) {
    EffectBoard board{Level({"Rr R R"})};
    auto* reserved = board.EffectAt<ReservedCharacterSpecialEffect>(0, 0);
    ASSERT_NE(reserved, nullptr);
    const Transform* hat = board.At(0, 0)->GetTransform().FindDescendant("Crown");
    const Transform* head =
        board.At(0, 0)->GetTransform().FindDescendant(ReservedCharacterSpecialEffect::HEAD_TOP_NAME);
    ASSERT_NE(hat, nullptr);
    ASSERT_NE(head, nullptr);
    EXPECT_NEAR(glm::distance(hat->Position(), head->Position() + reserved->offset), 0, 0.01f);

    // The same hat and head are measured again 0.3s after the tap, when the passenger has set off.
    TapCell(board, {0, 0});
    board.Wait(0.3s);
    EXPECT_NEAR(glm::distance(hat->Position(), head->Position() + reserved->offset), 0, 0.01f);
}

} // namespace
} // namespace Testing

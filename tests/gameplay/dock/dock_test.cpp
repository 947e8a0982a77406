// The dock's match rules and its loss test, in both modes, on small levels played in the real game.

#include "framework/skins/skins_controller.h"
#include "gameplay/buses/environment_behavior.h"
#include "gameplay/effects/element_special_effect.h"
#include "tests/player/board_player.h"
#include "tests/player/passenger_places.h"
#include "tests/player/small_levels.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using Corvane::SkinsController;
using Corvane::Stavoro::BusSkinsDatabase;
using Corvane::Stavoro::BusState;
using Corvane::Stavoro::EnvironmentBehavior;
using Corvane::Stavoro::LevelElement;
using Corvane::Stavoro::ReserveCountEnum;
using Corvane::Stavoro::SlotBehavior;
using Type = LevelElement::Type;

using namespace RowLetters;
constexpr Type E = Type::Empty;

/// Three of each colour, one row to a colour, with a bus for each row in order.
LevelData ThreeRows(int slots = 7) {
    return Level({"R R R", "B B B", "G G G"}, {R, B, G}, {.slots = slots});
}

/// One colour to a column: the front row offers one of each.
LevelData ThreeColumns() {
    return Level({"R B G", "R B G", "R B G"}, {G, R, B}, {.slots = 3});
}

/// Six reds, one of them keeping a reserved seat, and a plain bus before the reserved one.
LevelData Reserved() {
    LevelData level = Level({"Rr R R", "R R R"}, {R, R});
    level.reservedBusData = {{.busIndex = 1, .reserveCount = ReserveCountEnum::One}};
    return level;
}

/// The kinds in the dock, slot by slot; `Empty` for a free slot.
std::vector<Type> DockKinds() {
    std::vector<Type> kinds;
    for (const Ref<SlotBehavior>& slot : DockBehavior::Slots())
        kinds.push_back(slot->IsOccupied() ? slot->GetSlotCase()->Behavior().ElementType() : E);
    return kinds;
}

/// A passenger made beside the board and handed straight to the dock, as the hint does.
BaseCharacterBehavior& Arrive(Type type) {
    auto* passenger =
        dynamic_cast<BaseCharacterBehavior*>(LevelController::SpawnLevelObject(type, Vector3{}));
    if (!passenger) throw std::logic_error("No passenger of that kind");
    passenger->MarkAsSubmitted();
    LevelController::OnElementSubmittedToSlot(passenger, true);
    return *passenger;
}

/// Runs frames until the condition holds, checking the places at each.
[[nodiscard]] bool PlayUntil(Player& player, const std::function<bool()>& condition, Seconds limit = 20s) {
    return player.WaitUntil(
        [&] {
            ExpectEachPassengerInOnePlace();
            return condition();
        },
        limit);
}

TEST(Dock, ArrivalsJoinTheEndOfTheFirstRunOfTheirKind) {
    struct Case {
        std::vector<Type> seated;
        Type arriving;
        std::vector<Type> expected;
    };
    const Case cases[] = {
        {{R, R, B}, R, {R, R, R, B, E}},
        {{B, R, R}, B, {B, B, R, R, E}},
        {{R, B, G}, B, {R, B, B, G, E}},
        {{R, B}, G, {R, B, G, E, E}},
    };
    Player player;
    for (const Case& test : cases) {
        // Bus mode with the buses kept away, so that nobody boards.
        StartLevel(player, ThreeRows(5), false);
        EnvironmentBehavior::UnloadSpawnedBusses();
        for (Type type : test.seated) Arrive(type);
        Arrive(test.arriving);
        EXPECT_EQ(DockKinds(), test.expected);
    }
}

TEST(Dock, AnInstantArrivalStandsInItsSlotAtOnceAndSettlesOnTheNextFrame) {
    Player player;
    StartLevel(player, ThreeRows(5), true);
    BaseCharacterBehavior& passenger = Arrive(R);
    const SlotBehavior& first = *DockBehavior::Slots().front();
    EXPECT_EQ(passenger.GetTransform().Position(), first.Position());
    EXPECT_TRUE(first.GetSlotCase()->IsMoving);
    player.Frame();
    EXPECT_FALSE(first.GetSlotCase()->IsMoving);
    // A settled passenger faces the player.
    EXPECT_NEAR(passenger.GetTransform().EulerAngles().y, 180, 0.5f);
}

TEST(Dock, UsesItsDefaultSlotsForNoneOrTooMany) {
    Player player;
    for (int asked : {0, 8}) {
        StartLevel(player, ThreeRows(asked), false);
        EXPECT_EQ(DockBehavior::Slots().size(), 7u) << asked;
    }
    // Five of seven keep the middle five, the end slot being cut first.
    StartLevel(player, ThreeRows(5), false);
    const auto& all = DockBehavior::TotalSlots();
    const auto& kept = DockBehavior::Slots();
    ASSERT_EQ(kept.size(), 5u);
    EXPECT_EQ(kept.front().Get(), all[1].Get());
    EXPECT_EQ(kept.back().Get(), all[5].Get());
}

TEST(Dock, ThreeAlikeGrowAndVanishAndTheRestCloseUp) {
    Player player;
    StartLevel(player, ThreeRows(7), true);
    Arrive(R);
    Arrive(B);
    Arrive(R);
    BaseCharacterBehavior& last = Arrive(R);
    EXPECT_EQ(DockKinds(), (std::vector{R, R, R, B, E, E, E, E, E, E}));
    EXPECT_EQ(DockBehavior::LastPickedObject(), &last);

    player.Wait(0.25s);
    EXPECT_GT(last.GetTransform().LocalScale().x, 1.1f);
    ASSERT_TRUE(PlayUntil(
        player, [] { return DockKinds().front() == B; }, 2s));
    EXPECT_FALSE(last.Object().ActiveSelf());
    EXPECT_EQ(last.GetTransform().LocalScale().x, 1);
    // Nobody who has left can be taken back.
    EXPECT_EQ(DockBehavior::LastPickedObject(), nullptr);
    // The temporary slots that the pending match made room with are gone again.
    EXPECT_EQ(DockBehavior::Slots().size(), 7u);
}

TEST(Dock, AddsAtMostTwoSetsOfTemporarySlotsWhileMatchesArePending) {
    Player player;
    StartLevel(player, ThreeRows(3), true);
    std::vector<size_t> sizes;
    for (Type type : {R, R, R, G, G}) {
        Arrive(type);
        sizes.push_back(DockBehavior::Slots().size());
    }
    EXPECT_EQ(sizes, (std::vector<size_t>{3, 3, 6, 9, 9}));
    EXPECT_TRUE(GameController::IsGameActive());
}

TEST(Dock, InDockModeAFullDockWithoutThreeAlikeLosesAtOnce) {
    Player player;
    StartLevel(player, ThreeColumns(), true);
    Arrive(R);
    Arrive(B);
    EXPECT_TRUE(GameController::IsGameActive());
    Arrive(G);
    EXPECT_FALSE(GameController::IsGameActive());
}

TEST(Dock, InBusModeAFullDockIsLostOnAFifteenthFrameOnlyWhenNobodyCanBoard) {
    Player player;
    // The first bus is green. The green passenger fills the dock while that bus is still driving in, and
    // since it can board, the level goes on.
    StartLevel(player, ThreeColumns(), false);
    for (int column = 0; column < 3; ++column) ASSERT_TRUE(TapCell(player, {column, 0}));
    Settle(player);
    ASSERT_TRUE(GameController::IsGameActive());
    ASSERT_NE(EnvironmentBehavior::CollectingBus(), nullptr);
    EXPECT_EQ(EnvironmentBehavior::CollectingBus()->PassengersCount(), 1);

    // A second red fills the three slots again, with nobody for the green bus at the stop.
    ASSERT_TRUE(TapCell(player, {0, 1}));
    int lostOnFrame = -1;
    ASSERT_TRUE(PlayUntil(player, [&] {
        lostOnFrame = Time::FrameCount();
        return !GameController::IsGameActive();
    }));
    EXPECT_EQ(DockKinds(), (std::vector{R, R, B}));
    EXPECT_EQ(lostOnFrame % DockBehavior::LOSE_CHECK_FRAMES, 0);
}

TEST(Buses, AReservedSeatWaitsForItsPassengerAndItsFlagTurnsGreen) {
    Player player;
    const int level = LevelController::DisplayLevelNumber();
    StartLevel(player, Reserved(), false);
    // The reserved passenger comes first, but the plain bus at the stop leaves it waiting.
    ASSERT_TRUE(TapCell(player, {0, 0}));
    Settle(player);
    EXPECT_EQ(DockKinds().front(), R);
    for (int column = 1; column < 3; ++column) ASSERT_TRUE(TapCell(player, {column, 0}));
    ASSERT_TRUE(TapCell(player, {0, 1}));

    // The plain bus leaves with three plain passengers; the reserved bus takes the one that waited.
    BusBehavior* reserved = nullptr;
    ASSERT_TRUE(PlayUntil(player, [&] {
        reserved = EnvironmentBehavior::CollectingBus();
        return reserved && reserved->IsAReservedBus() && reserved->PassengersCount() > 0;
    }));
    EXPECT_EQ(reserved->ReservePassengerCount, 1);
    EXPECT_EQ(DockBehavior::LastPickedObject(), nullptr);
    EXPECT_TRUE(IsReservedEffect(reserved->Passengers().front()->SpecialEffect()));
    EXPECT_TRUE(reserved->flag->IsChangePending());
    EXPECT_FALSE(reserved->flag->IsGreen());
    player.Wait(0.4s);
    EXPECT_TRUE(reserved->flag->IsGreen());

    for (int column = 1; column < 3; ++column) ASSERT_TRUE(TapCell(player, {column, 1}));
    Settle(player);
    EXPECT_EQ(LevelOutcome(level), Outcome::Won);
}

TEST(Buses, KeepTheirReservedSeatsForReservedPassengersAndTheRestForOthers) {
    struct Case {
        int reservedSeats;
        int reservedTaken;
        int aboard;
        bool reservedPassenger;
        bool eligible;
    };
    const Case cases[] = {
        {0, 0, 0, true, false}, // A bus without reserved seats never takes a reserved passenger.
        {0, 0, 2, false, true},  {1, 0, 0, true, true},   {1, 1, 1, true, false},
        {1, 0, 2, false, false}, // Two ordinary passengers fill the ordinary seats of a bus keeping one.
        {1, 1, 2, false, true},  {3, 0, 0, false, false}, {2, 1, 1, true, true},
    };
    Player player;
    for (const Case& test : cases) {
        StartLevel(player, Reserved(), false);
        BusBehavior* bus = nullptr;
        ASSERT_TRUE(
            PlayUntil(player, [&] { return (bus = EnvironmentBehavior::CollectingBus()) != nullptr; }));
        bus->SetReservedBus(test.reservedSeats);
        for (int seated = 0; seated < test.aboard; ++seated)
            bus->CollectInstant(
                *dynamic_cast<BaseCharacterBehavior*>(LevelController::SpawnLevelObject(R, Vector3{})));
        bus->ReservePassengerCount = test.reservedTaken;
        // The reserved passenger of the level stands on its first cell.
        const auto* passenger = dynamic_cast<const BaseCharacterBehavior*>(
            LevelController::GetLevelElement({test.reservedPassenger ? 0 : 1, 0}));
        ASSERT_NE(passenger, nullptr);
        EXPECT_EQ(IsReservedEffect(passenger->SpecialEffect()), test.reservedPassenger);
        EXPECT_EQ(DockBehavior::IsPassengerEligible(*bus, *passenger), test.eligible)
            << test.reservedSeats << " kept, " << test.reservedTaken << " taken, " << test.aboard
            << " aboard";
    }
}

TEST(Buses, AFlagChangeThatIsPendingEndsWithItsLevel) {
    Player player;
    StartLevel(player, Reserved(), false);
    ASSERT_TRUE(TapCell(player, {0, 0}));
    for (int column = 1; column < 3; ++column) ASSERT_TRUE(TapCell(player, {column, 0}));
    ASSERT_TRUE(TapCell(player, {0, 1}));
    ASSERT_TRUE(PlayUntil(player, [&] {
        const BusBehavior* bus = EnvironmentBehavior::CollectingBus();
        return bus && bus->flag->IsChangePending();
    }));
    GameController::ReplayLevel();
    player.Wait(1s);
    for (const BusBehavior* bus : FindComponents<BusBehavior>()) EXPECT_FALSE(bus->flag->IsGreen());
}

TEST(Buses, LeaveFullAndTheNextMovesUpUntilTheLevelIsWon) {
    Player player;
    const int level = LevelController::DisplayLevelNumber();
    StartLevel(player, ThreeRows(), false);
    const std::array order{ElementPosition{0, 0}, ElementPosition{1, 0}, ElementPosition{2, 0},
                           ElementPosition{0, 1}, ElementPosition{1, 1}, ElementPosition{2, 1},
                           ElementPosition{0, 2}, ElementPosition{1, 2}, ElementPosition{2, 2}};
    for (size_t tap = 0; tap < order.size(); ++tap) {
        // Taps on consecutive frames: each passenger sets off the moment it is pressed.
        ASSERT_TRUE(TapCell(player, order[tap])) << tap;
        ExpectEachPassengerInOnePlace();
        if (tap % 3 != 2) continue;
        const BusBehavior* bus = nullptr;
        ASSERT_TRUE(PlayUntil(player, [&] {
            bus = EnvironmentBehavior::CollectingBus();
            return bus && bus->PassengersCount() == 3 && !bus->IsAvailableToEnter();
        }));
        EXPECT_EQ(bus->Type(), (std::array{R, B, G})[tap / 3]);
        ASSERT_TRUE(PlayUntil(player, [&] { return EnvironmentBehavior::CollectingBus() != bus; }));
    }
    Settle(player);
    EXPECT_EQ(LevelOutcome(level), Outcome::Won);
    EXPECT_TRUE(DockBehavior::Instance()->IsEmpty());
}

TEST(Buses, LeaveOnlyOnceTheThirdHasSatDownAndReportAsTheyDriveOff) {
    Player player;
    const int level = LevelController::DisplayLevelNumber();
    StartLevel(player, OneBus(), false);
    BusBehavior* bus = nullptr;
    ASSERT_TRUE(PlayUntil(player, [&] {
        bus = EnvironmentBehavior::CollectingBus();
        return bus && bus->IsAvailableToEnter();
    }));
    for (int column = 0; column < 3; ++column) ASSERT_TRUE(TapCell(player, {column, 0}));

    // The third is on its way to the door: no seat is free, yet the bus waits for it.
    ASSERT_TRUE(PlayUntil(player, [&] { return bus->PassengersCount() == 3; }));
    EXPECT_FALSE(bus->HasAvailableSit());
    EXPECT_TRUE(bus->IsAvailableToEnter());
    EXPECT_EQ(bus->State(), BusState::Collecting);

    // The win comes as the exit drive starts, with the bus still at the stop.
    ASSERT_TRUE(PlayUntil(player, [] { return !GameController::IsGameActive(); }));
    EXPECT_EQ(bus->State(), BusState::Exiting);
    EXPECT_LT(glm::distance(bus->GetTransform().Position(), EnvironmentBehavior::BusCollectPos()), 0.5f);
    EXPECT_EQ(LevelOutcome(level), Outcome::Won);

    std::vector<Ref<BaseCharacterBehavior>> riders(bus->Passengers().begin(), bus->Passengers().end());
    player.Wait(1.2s);
    EXPECT_FALSE(bus->Object().ActiveSelf());
    for (const auto& rider : riders) EXPECT_FALSE(rider && rider->Object().ActiveSelf());
}

TEST(Buses, ABusSkinChosenWithNoLevelOnTheBoardSpawnsNoBus) {
    Player player;
    // A level left with buses still to come in its queue.
    StartLevel(player, ThreeRows(), false);
    LevelController::UnloadStage();
    ASSERT_FALSE(LevelController::IsStageLoaded());
    SkinsController::Instance()->SelectSkin(SkinsController::Instance()->GetSelectedSkin<BusSkinsDatabase>());
    player.Wait(1s);
    EXPECT_TRUE(FindComponents<BusBehavior>().empty());
}

TEST(Buses, UnloadingSoonAfterTheStartCancelsTheSecondBus) {
    Player player;
    StartLevel(player, ThreeRows(), false);
    player.Wait(0.5s);
    LevelController::UnloadStage();
    player.Wait(1s);
    EXPECT_TRUE(FindComponents<BusBehavior>().empty());
}

} // namespace
} // namespace Testing

/*
 * Plays small levels through the screen and checks the hint, undo and shuffle power-ups, then
 * their buttons, offers and unlock pages. A test loads a level at an index where the power-ups are
 * open, brings the board into a certain state with taps, uses a power-up by its button, and
 * compares its amount before and after to see whether it was consumed. Many tests then play on to
 * the end, since a passenger lost or doubled would show as a level that cannot be won. Waiting for
 * the bus or for the board to settle matters, because the same tap means something else while
 * passengers walk.
 */
#include "framework/currency/currencies_controller.h"
#include "gameplay/effects/bomb_character_special_effect.h"
#include "gameplay/powerups/pu_reward.h"
#include "gameplay/powerups/pu_ui_controller.h"
#include "gameplay/spawners/spawner_element_behavior.h"
#include "tests/gameplay/powerups/level_play.h"
#include "tests/player/small_levels.h"

namespace Testing {
namespace {

using Corvane::CurrenciesController;
using Corvane::CurrencyType;
using Corvane::Stavoro::SpawnerElementBehavior;
using Type = LevelElement::Type;

using namespace RowLetters;

// Two red buses, the first with two seats kept for the passengers in hats.
LevelData ReservedBus() {
    // Six reds for two buses of three seats. The hats stand on (0, 0) and (1, 0), and four plain
    // reds fill the other cells.
    LevelData level = Level({"Rr Rr R", "R R R"}, {R, R});
    level.reservedBusData = {{.busIndex = 0, .reserveCount = Corvane::Stavoro::ReserveCountEnum::Two}};
    return level;
}

// The red bus comes first; the reds stand in front.
LevelData RedThenBlue() {
    return Level({"R R R", "B B B"}, {R, B});
}

// One red in front, one shut in behind a wall, one in the spawner, which cannot release while its front
// cell is taken.
LevelData RedsEverywhere() {
    // The buses need three reds and six blues: one red in front, one behind the wall and one in
    // the queue, with five blues on the board and one in the queue.
    LevelData level = Level({"B R B", "B # B", "S R B"}, {R, B, B});
    level.spawnerData = {{.elementPosition = {0, 2}, .spawnQueue = {R, B}}};
    return level;
}

// The blue bus comes first, so a red waits in the dock.
LevelData BlueThenRed() {
    return Level({"R B B", "B R R"}, {B, R});
}

// Null when the cell holds something other than a passenger, so a caller that dereferences the
// result must know who stands there.
BaseCharacterBehavior* PassengerOn(ElementPosition cell) {
    return dynamic_cast<BaseCharacterBehavior*>(LevelController::GetLevelElement(cell));
}

// Hint -------------------------------------------------------------------------------------------------

TEST(HintPowerUp, KeepsTheReservedSeatsForThePassengersInHats) {
    Player player;
    StartOpenLevel(player, ReservedBus());
    WaitForTheBus(player);
    // Both hats are on their way to the dock: the bus has only one seat for anyone else.
    ASSERT_TRUE(TapCell(player, {0, 0}));
    ASSERT_TRUE(TapCell(player, {1, 0}));
    const int hints = PowerUps(PUType::Hint);
    const Ref<BusBehavior> bus = EnvironmentBehavior::CollectingBus();
    player.Tap("Hint");
    ASSERT_TRUE(bus);
    // Three seats less two kept for the hats leave one. On the board, six reds less two hats and
    // the one taken make three.
    EXPECT_EQ(bus->PassengersCount(), 1);
    EXPECT_EQ(OnTheBoard(Type::Block_Red), 3);
    EXPECT_EQ(PowerUps(PUType::Hint), hints - 1);

    Settle(player, ExpectEachPassengerInOnePlace);
    // The three reds left on the board fill the second bus, so a win shows that both hats reached
    // the first.
    for (const ElementPosition cell : {ElementPosition{0, 1}, {1, 1}, {2, 1}}) TapCell(player, cell);
    Settle(player);
    EXPECT_EQ(LevelOutcome(OPEN_LEVEL_INDEX), Outcome::Won) << "the hats found their seats";
}

TEST(HintPowerUp, SeatsTheReservedPassengersItBringsAndCountsThem) {
    Player player;
    StartOpenLevel(player, ReservedBus());
    WaitForTheBus(player);
    // Taken before the tap: the hint fills the bus, which then leaves the stop, and CollectingBus
    // would no longer return it.
    const Ref<BusBehavior> bus = EnvironmentBehavior::CollectingBus();
    player.Tap("Hint");
    ASSERT_TRUE(bus);
    EXPECT_EQ(bus->PassengersCount(), 3) << "the full bus has left the stop";
    // Two hats and one plain red make up the three, so the reserved seats are counted within the
    // total and not on top of it.
    EXPECT_EQ(bus->ReservePassengerCount, 2);
    Settle(player);
    for (const ElementPosition cell : {ElementPosition{0, 1}, {1, 1}, {2, 1}}) TapCell(player, cell);
    Settle(player);
    EXPECT_EQ(LevelOutcome(OPEN_LEVEL_INDEX), Outcome::Won);
}

TEST(HintPowerUp, ThatFindsNobodyIsNotConsumedAndNeverDoublesAPassenger) {
    Player player;
    StartOpenLevel(player, RedThenBlue());
    WaitForTheBus(player);
    for (const ElementPosition cell : {ElementPosition{0, 0}, {1, 0}, {2, 0}})
        ASSERT_TRUE(TapCell(player, cell));
    // Every red is already walking: there is nobody left to bring.
    const int hints = PowerUps(PUType::Hint);
    player.Tap("Hint");
    EXPECT_EQ(PowerUps(PUType::Hint), hints);
    // The three reds are still on foot, so the seats are empty although their passengers are
    // already spoken for. A hint that looked at the seats alone would bring three more.
    EXPECT_EQ(EnvironmentBehavior::CollectingBus()->PassengersCount(), 0);

    int mostSeated = 0;
    // Runs frame by frame because a doubled passenger might be visible only for a moment. The
    // limit of 60 seconds of game time ends the loop if the board never comes to rest.
    while (LevelOutcome(OPEN_LEVEL_INDEX) == Outcome::Open && Time::GameTime() < 60) {
        player.Frame();
        ExpectEachPassengerInOnePlace();
        // Looks at every bus in the scene, as a full one is no longer the collecting bus.
        for (const BusBehavior* bus : FindComponents<BusBehavior>())
            mostSeated = std::max(mostSeated, bus->PassengersCount());
        // The reds are gone and nothing moves, so the blues can be tapped next.
        if (!IsBoardMoving() && InTheDock() == 0 && OnTheBoard(Type::Block_Red) == 0) break;
    }
    EXPECT_LE(mostSeated, 3);
    for (const ElementPosition cell : {ElementPosition{0, 1}, {1, 1}, {2, 1}}) TapCell(player, cell);
    Settle(player);
    EXPECT_EQ(LevelOutcome(OPEN_LEVEL_INDEX), Outcome::Won);
}

TEST(HintPowerUp, BringsPassengersFromAnywhereOnTheBoardAndOutOfTheSpawners) {
    Player player;
    StartOpenLevel(player, RedsEverywhere());
    WaitForTheBus(player);
    const auto* spawner = dynamic_cast<SpawnerElementBehavior*>(LevelController::GetLevelElement({0, 2}));
    ASSERT_TRUE(spawner);
    const Ref<BusBehavior> bus = EnvironmentBehavior::CollectingBus();
    player.Tap("Hint");
    ASSERT_TRUE(bus);
    // One red comes from (1, 0), one from behind the wall on (1, 2) and one from the queue. The
    // hint needs no free path to a passenger.
    EXPECT_EQ(bus->PassengersCount(), 3);
    EXPECT_EQ(OnTheBoard(Type::Block_Red), 0);
    // The queue was red, then blue. Only the red is removed, and the blue keeps its place.
    EXPECT_EQ(spawner->SpawnQueue(), std::vector{Type::Block_Blue});
    EXPECT_EQ(LevelController::GetElementType({1, 2}), Type::Empty);
    EXPECT_EQ(LevelController::GetElementType({1, 0}), Type::Empty);
}

TEST(HintPowerUp, ThatEmptiesASpawnerLeavesALevelThatCanBeWon) {
    Player player;
    // The spawner holds the third red; the blue in front of it keeps it from releasing.
    LevelData level = Level({"R B R", "B S B"}, {R, B});
    // With this red in the queue and two on the board, the red bus can be filled only by reaching
    // into the spawner.
    level.spawnerData = {{.elementPosition = {1, 1}, .spawnQueue = {R}}};
    StartOpenLevel(player, std::move(level));
    WaitForTheBus(player);
    const Ref<BusBehavior> bus = EnvironmentBehavior::CollectingBus();
    player.Tap("Hint");
    ASSERT_TRUE(bus);
    EXPECT_EQ(bus->PassengersCount(), 3);
    Settle(player, ExpectEachPassengerInOnePlace);
    // The three blues are the last passengers. The emptied spawner must not count as holding
    // somebody, or the level would stay open.
    for (const ElementPosition cell : {ElementPosition{1, 0}, {0, 1}, {2, 1}})
        EXPECT_TRUE(TapCell(player, cell));
    Settle(player, ExpectEachPassengerInOnePlace);
    EXPECT_EQ(LevelOutcome(OPEN_LEVEL_INDEX), Outcome::Won) << "nobody is left anywhere";
}

TEST(HintPowerUp, WithFourAlikeInTheDockBringsNobody) {
    Player player;
    // In dock mode no bus takes passengers away; three alike in the dock clear each other. Six
    // reds stand on the board, and the seven slots leave room for more than three.
    StartOpenLevel(player, Level({"R R R R", "R R B B", "B . . ."}, {R, R, B}, {.slots = 7}), true);
    for (const ElementPosition cell : {ElementPosition{0, 0}, {1, 0}}) ASSERT_TRUE(TapCell(player, cell));
    Settle(player);
    // Two more arrive together: four reds wait while the three in front are still settling.
    ASSERT_TRUE(TapCell(player, {2, 0}));
    ASSERT_TRUE(TapCell(player, {3, 0}));
    // Four together last only until the first three are cleared, so the hint has to be tapped as
    // soon as they are seen.
    ASSERT_TRUE(player.WaitUntil([] { return InTheDock() == 4; }, 5s));
    const int hints = PowerUps(PUType::Hint);
    player.Tap("Hint");
    EXPECT_EQ(OnTheBoard(Type::Block_Red), 2) << "the reds behind stay";
    EXPECT_EQ(PowerUps(PUType::Hint), hints);
    Settle(player, ExpectEachPassengerInOnePlace);
    // Three of the four reds match and leave; the fourth waits.
    EXPECT_EQ(InTheDock(), 1);
}

/// The roots of the figures that shrink where the hint took a passenger away.
std::vector<const Transform*> ShrinkingFigures() {
    std::vector<const Transform*> figures;
    // The figures are known only by having no parent and a name that begins with "Leaving ", so
    // the hint's code and this check must agree on that name. The pointers hold only while the
    // figures live, which is why callers ask for a new list after time has passed.
    for (const Transform* transform : FindComponents<Transform>())
        if (!transform->Parent() && transform->Object().name.starts_with("Leaving "))
            figures.push_back(transform);
    return figures;
}

TEST(HintPowerUp, SeatsAtOnceAndShowsEachTakenPassengerShrinkingAwayFromItsCell) {
    Player player;
    StartOpenLevel(player, RedsEverywhere());
    WaitForTheBus(player);
    // Two cells for three seated passengers, because the third red comes out of the queue.
    const Vector3 cells[] = {LevelController::GetPosition({1, 0}), LevelController::GetPosition({1, 2})};
    const Ref<BusBehavior> bus = EnvironmentBehavior::CollectingBus();
    player.Tap("Hint");
    ASSERT_TRUE(bus);
    EXPECT_EQ(bus->PassengersCount(), 3) << "seated at once";
    // One figure on each cell the board gave up; the spawner's passenger never stood on one.
    const auto figures = ShrinkingFigures();
    ASSERT_EQ(figures.size(), 2);
    // Searched cell by cell, since the order in which the figures are found means nothing.
    for (const Vector3& cell : cells)
        EXPECT_TRUE(std::ranges::any_of(
            figures,
            [&](const Transform* figure) { return glm::distance(figure->Position(), cell) < 0.01f; }))
            << cell.x << ", " << cell.z;
    // Quick at first, slow at the end, and gone after its 0.3 s.
    player.Wait(0.1s);
    for (const Transform* figure : ShrinkingFigures()) {
        // At a steady pace the scale would still be about 0.67 after 0.1 s of 0.3 s. The limit of
        // 0.35 therefore demands the quick start.
        EXPECT_LT(figure->LocalScale().x, 0.35f);
        EXPECT_GT(figure->LocalScale().x, 0.f);
    }
    // Together with the first wait this makes 0.35 s, just past the end of the shrinking.
    player.Wait(0.25s);
    EXPECT_TRUE(ShrinkingFigures().empty());
}

TEST(HintPowerUp, InTheDockMakesThreeAlike) {
    Player player;
    StartOpenLevel(player, RedThenBlue(), true);
    ASSERT_TRUE(TapCell(player, {0, 0}));
    Settle(player);
    ASSERT_EQ(InTheDock(), 1);
    // One red waits in the dock, so the hint has to bring exactly the other two. The three then
    // clear the dock and leave no red on the board.
    player.Tap("Hint");
    Settle(player);
    EXPECT_EQ(InTheDock(), 0);
    EXPECT_EQ(OnTheBoard(Type::Block_Red), 0);
}

TEST(HintPowerUp, IsNoMove) {
    Player player;
    StartOpenLevel(player, Level({"Bb3 R R", "R B B"}, {R, B}));
    const auto* bomb = dynamic_cast<const Corvane::Stavoro::BombCharacterSpecialEffect*>(
        PassengerOn({0, 0})->SpecialEffect());
    // A bomb that is not armed might not count at all, and an unchanged number would then prove
    // nothing.
    ASSERT_TRUE(bomb && bomb->IsArmed());
    const int count = bomb->currentTimeLeft;
    WaitForTheBus(player);
    player.Tap("Hint");
    // Shows that the hint did work before the bomb's count is compared; otherwise a tap without
    // effect would pass.
    EXPECT_EQ(OnTheBoard(Type::Block_Red), 0);
    EXPECT_EQ(bomb->currentTimeLeft, count);
}

// Undo -------------------------------------------------------------------------------------------------

TEST(UndoPowerUp, SendsTheLastArrivalBackToItsCellAndItStaysInPlay) {
    Player player;
    StartOpenLevel(player, BlueThenRed());
    const Ref<BaseCharacterBehavior> red = PassengerOn({0, 0});
    // The blue bus comes first, so this red cannot board and stays in the dock, where the undo can
    // still reach it.
    ASSERT_TRUE(TapCell(player, {0, 0}));
    Settle(player);
    ASSERT_EQ(InTheDock(), 1);

    const int undos = PowerUps(PUType::Undo);
    player.Tap("Undo");
    // Paid for at the tap, while the passenger is only setting out.
    EXPECT_EQ(PowerUps(PUType::Undo), undos - 1);
    EXPECT_EQ(InTheDock(), 0);
    EXPECT_TRUE(IsOnTheBoard(*red)) << "it counts as on the board while it walks";
    EXPECT_FALSE(TapCell(player, {0, 0})) << "it cannot be tapped on its way";
    player.Tap("Undo");
    // A second undo during the walk is refused and costs nothing: the amount stays one below the
    // start, not two.
    EXPECT_EQ(PowerUps(PUType::Undo), undos - 1) << "busy";

    Settle(player, ExpectEachPassengerInOnePlace);
    // The same object returns to the cell, not a new passenger of the same colour.
    EXPECT_EQ(PassengerOn({0, 0}), red.Get());
    EXPECT_TRUE(TapCell(player, {0, 0}));
}

TEST(UndoPowerUp, IsRefusedOnceThePassengerHasBoarded) {
    Player player;
    StartOpenLevel(player, BlueThenRed());
    WaitForTheBus(player);
    // A blue for the blue bus: it boards and leaves nobody for the undo to send back.
    ASSERT_TRUE(TapCell(player, {1, 0}));
    Settle(player);
    const int undos = PowerUps(PUType::Undo);
    player.Tap("Undo");
    EXPECT_EQ(PowerUps(PUType::Undo), undos);
}

TEST(UndoPowerUp, AWalkBackEndsWithItsLevel) {
    Player player;
    StartOpenLevel(player, BlueThenRed());
    ASSERT_TRUE(TapCell(player, {0, 0}));
    Settle(player);
    player.Tap("Undo");
    // Three frames put the passenger in the middle of its walk when the level is replaced.
    player.Frame(3);
    GameController::ReplayLevel();
    Settle(player);
    // The new level has its own six passengers. A walk that outlived the old level could add a
    // seventh or keep the board moving.
    EXPECT_EQ(LevelController::LevelElements().size(), 6u);
    EXPECT_FALSE(IsBoardMoving());
    // A power-up left busy would refuse its button in the new level.
    EXPECT_FALSE(PUController::GetPowerUpBehavior(PUType::Undo)->IsBusy());
}

// Shuffle ----------------------------------------------------------------------------------------------

TEST(ShufflePowerUp, DealsThePlainPassengersOutOverTheSameCells) {
    Player player;
    StartOpenLevel(player, ReservedBus());
    const Ref<BaseCharacterBehavior> hat = PassengerOn({0, 0});
    const int shuffles = PowerUps(PUType::Shuffle);
    player.Tap("Shuffle");
    EXPECT_EQ(PowerUps(PUType::Shuffle), shuffles - 1);
    Settle(player);
    EXPECT_EQ(PassengerOn({0, 0}), hat.Get()) << "a passenger with an effect stays";
    // Six different cells on a board of three by two mean that every cell is taken and none twice.
    // The lookup in the loop checks the other direction, that the board's map agrees with what the
    // passenger says of itself.
    std::set<std::pair<int, int>> cells;
    for (const LevelElementBehavior* element : LevelController::LevelElements()) {
        const ElementPosition cell = element->GetElementPosition();
        cells.insert({cell.x, cell.y});
        EXPECT_EQ(LevelController::GetLevelElement(cell), element);
    }
    EXPECT_EQ(cells.size(), 6u);
}

TEST(ShufflePowerUp, CountsAsAMove) {
    Player player;
    StartOpenLevel(player, Level({"Rb3 R R", "B B B"}, {R, B}));
    const auto* bomb = dynamic_cast<const Corvane::Stavoro::BombCharacterSpecialEffect*>(
        PassengerOn({0, 0})->SpecialEffect());
    ASSERT_TRUE(bomb);
    ASSERT_TRUE(bomb->IsArmed());
    const int count = bomb->currentTimeLeft;
    player.Tap("Shuffle");
    // Unlike the hint, a shuffle takes one off the bomb's count.
    EXPECT_EQ(bomb->currentTimeLeft, count - 1);
    // A second tap straight away would meet a busy button and be ignored. The count then drops by
    // one more and no further, so it follows the moves and not the seconds.
    player.Wait(1.1s);
    player.Tap("Shuffle");
    EXPECT_EQ(bomb->currentTimeLeft, count - 2);
}

TEST(ShufflePowerUp, NeedsTwoPlainPassengers) {
    Player player;
    StartOpenLevel(player, RedThenBlue());
    WaitForTheBus(player);
    // Five of the six passengers leave, and the blue on (2, 1) stays.
    for (const ElementPosition cell : {ElementPosition{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}})
        TapCell(player, cell);
    Settle(player);
    // Guards the setup, because the results of the taps above are not checked.
    ASSERT_EQ(LevelController::GetActiveBlocks(true).size(), 1u);
    const int shuffles = PowerUps(PUType::Shuffle);
    player.Tap("Shuffle");
    EXPECT_EQ(PowerUps(PUType::Shuffle), shuffles);
}

// Buttons and panels -----------------------------------------------------------------------------------

TEST(PowerUpBar, EachButtonOpensAtItsLevelWhereItIsPresentedOnce) {
    Player player;
    // A locked button shows the level that opens it in place of its amount.
    EXPECT_EQ(player.Reads("Undo"), "LEVEL 4");
    EXPECT_EQ(player.Reads("Shuffle"), "LEVEL 10");

    LevelController::Instance()->database.levels.assign(4, RedThenBlue());
    // Index 3 is the fourth level, the one the undo's button names. The list needs four entries
    // for the index to lie inside it.
    GameController::LoadLevel(3);
    player.Wait(1s);
    EXPECT_TRUE(player.Sees("Got it")) << "the undo opens at level 4";
    player.Tap("Got it");
    player.Wait(0.5s);
    EXPECT_FALSE(player.Sees("Got it"));
    EXPECT_EQ(player.Reads("Undo"), std::to_string(PowerUps(PUType::Undo)));

    // Loads the same level again, so the page would return if only the level number decided.
    GameController::ReplayLevel();
    player.Wait(1s);
    EXPECT_FALSE(player.Sees("Got it")) << "presented once";
}

TEST(PowerUpBar, PowerUpsThatOpenTogetherArePresentedOnePageEachAndUnlockedAtTheEnd) {
    Player player;
    StartOpenLevel(player, BlueThenRed());
    const auto& undo = PUController::GetPowerUpBehavior(PUType::Undo)->Settings();
    const auto& hint = PUController::GetPowerUpBehavior(PUType::Hint)->Settings();
    Corvane::Stavoro::PUUIUnlockPanel::Instance()->Show({&undo, &hint});
    player.Frame();
    player.Tap("Got it");
    player.Frame();
    EXPECT_TRUE(player.Sees("Got it")) << "the second page";
    // Its own page has been closed, yet the undo stays locked until the last page is done; both
    // then open together.
    EXPECT_FALSE(undo.IsUnlocked());
    player.Tap("Got it");
    player.Frame();
    EXPECT_FALSE(player.Sees("Got it"));
    EXPECT_TRUE(undo.IsUnlocked());
    EXPECT_TRUE(hint.IsUnlocked());
}

TEST(PowerUpBar, WithNoneLeftATapOffersMoreForCoinsAndTooFewOpenTheStore) {
    Player player;
    StartOpenLevel(player, BlueThenRed());
    PUController::SetPowerUpAmount(PUType::Hint, 0);
    player.Frame();
    player.Tap("Hint");
    player.Wait(0.5s);
    ASSERT_TRUE(player.Sees("Buy"));
    // The hint is offered for coins only, while the shuffle can also be had for a video.
    EXPECT_FALSE(player.Sees("Watch"));
    // One coin below the price of 150, so the purchase has to fail without taking coins or giving
    // hints.
    CurrenciesController::Set(CurrencyType::Coins, 149);
    player.Tap("Buy");
    EXPECT_EQ(PowerUps(PUType::Hint), 0) << "too few coins";
    player.Wait(0.5s);
    ASSERT_TRUE(player.Sees("Store page")) << "where coins are sold";
    player.Tap("Close store");
    player.Wait(0.5s);
    EXPECT_FALSE(player.Sees("Store page"));
    EXPECT_TRUE(GameController::IsGameActive()) << "back in the level";
    // The offer must survive the visit to the store, so that the player can buy once there are
    // coins.
    ASSERT_TRUE(player.Sees("Buy")) << "the offer waited beneath the store";

    CurrenciesController::Set(CurrencyType::Coins, 150);
    player.Tap("Buy");
    player.Wait(0.5s);
    EXPECT_FALSE(player.Sees("Buy"));
    // 150 coins buy three hints: the amount goes from 0 to 3 and the coins to 0.
    EXPECT_EQ(PowerUps(PUType::Hint), 3);
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), 0);
    EXPECT_EQ(player.Reads("Hint"), "3");
}

TEST(PowerUpBar, AnOfferOpenWhenTheLevelEndsClosesWithItAndLeavesTheResultFree) {
    struct Case {
        LevelData level;
        const char* offer; ///< Shown when the page's buttons begin to grow in.
        const char* way;
    };
    // The last taps are on their way when the offer opens; the result page's way on must take a tap.
    for (const Case& test : {Case{OneBus(), "Get more", "Next"}, {NoMatch(), "Revive", "Replay"}}) {
        SCOPED_TRACE(test.way);
        Player player;
        StartOpenLevel(player, test.level);
        PUController::SetPowerUpAmount(PUType::Hint, 0);
        // The three passengers are still walking when the offer opens, so the level ends by itself
        // with the offer on the screen.
        for (const ElementPosition cell : {ElementPosition{0, 0}, {1, 0}, {2, 0}})
            ASSERT_TRUE(TapCell(player, cell));
        player.Tap("Hint");
        player.Frame();
        ASSERT_TRUE(player.Sees("No thanks"));
        ASSERT_TRUE(player.WaitUntil([] { return !GameController::IsGameActive(); }, 20s));
        EXPECT_FALSE(PUController::PowerUpsUIController()->PowerUpPurchasePanel().IsOpened());
        ASSERT_TRUE(player.WaitUntil([&] { return player.Sees(test.offer); }, 10s));
        // The offer's text appears when the buttons begin to grow; the extra time lets them reach
        // a size that can be tapped.
        player.Wait(1.5s);
        // An offer left open would lie over the page and catch this tap.
        player.Tap(test.way);
        player.Wait(1s);
        EXPECT_FALSE(player.Sees("No thanks")) << "nor does it come back with the next level";
    }
}

TEST(PowerUpBar, AVideoGivesMoreOnlyWhenWatchedToTheEnd) {
    Player player;
    StartOpenLevel(player, BlueThenRed());
    PUController::SetPowerUpAmount(PUType::Shuffle, 0);
    player.Frame();
    player.Tap("Shuffle");
    player.Wait(0.5s);
    player.Tap("Watch");
    player.Wait(0.5s);
    // Closes the video before its end; the offer has to come back with the amount still at zero.
    player.Tap("Close Button");
    player.Wait(0.5s);
    EXPECT_TRUE(player.Sees("Watch")) << "a video closed early gives nothing";
    EXPECT_EQ(PowerUps(PUType::Shuffle), 0);

    player.Tap("Watch");
    player.Wait(0.5s);
    player.Tap("Get Reward Button");
    player.Wait(0.5s);
    EXPECT_FALSE(player.Sees("Watch"));
    // A full video gives one shuffle and closes the offer.
    EXPECT_EQ(PowerUps(PUType::Shuffle), 1);
}

TEST(PowerUpBar, AGrantDuringALevelShowsAtOnce) {
    Player player;
    StartOpenLevel(player, BlueThenRed());
    const int hints = PowerUps(PUType::Hint);
    auto& reward = GameObject::Create("Pack").AddComponent<Corvane::Stavoro::PUReward>();
    // Grants two hints outside the level's own flow, as a bought pack would.
    reward.powerUpsData.push_back({.powerUpType = PUType::Hint, .amount = 2});
    reward.Init();
    reward.ApplyReward();
    player.Frame();
    // The button follows the new amount after one frame, without the level being loaded again.
    EXPECT_EQ(player.Reads("Hint"), std::to_string(hints + 2));
}

TEST(PowerUpBar, ATapOnABusyButtonDoesNothing) {
    Player player;
    StartOpenLevel(player, ReservedBus());
    const int shuffles = PowerUps(PUType::Shuffle);
    player.Tap("Shuffle");
    // Falls into the first shuffle, so only one is consumed. The refused tap must not be taken for
    // an empty stock either, which would open the offer.
    player.Tap("Shuffle");
    EXPECT_EQ(PowerUps(PUType::Shuffle), shuffles - 1);
    EXPECT_FALSE(player.Sees("Buy"));
}

} // namespace
} // namespace Testing

/*
 * Plays the first level and a few drawn ones, and checks what the tutorial shows at each moment:
 * the pointer over the next step and the advice above the board. Helpers turn the scene into
 * comparable values, namely a fingertip position, a text and a screen rectangle. Checks follow a
 * frame or a short wait, which gives the tutorial time to react to a tap or a level change.
 */
#include "framework/language/language_utils.h"
#include "gameplay/tutorial/level_tutorial.h"
#include "gameplay/tutorial/tutorial_controller.h"
#include "gameplay/tutorial/tutorial_description_controller.h"
#include "platform/text/text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "screens/results/ui_level_complete.h"
#include "tests/gameplay/powerups/level_play.h"
#include "tests/player/fixture_level.h"

namespace Testing {
namespace {

using Corvane::TutorialCanvasController;
using Corvane::Stavoro::LevelTutorial;

/// Whether the pointer's fingertip is shown over the passenger on the cell.
bool PointsAt(ElementPosition cell) {
    // Checked first, so a hidden pointer gives false without looking at the cell. With the pointer
    // shown, the cell must still hold an element, as the lookup is dereferenced.
    if (!TutorialCanvasController::IsPointerShown()) return false;
    Vector3 world = LevelController::GetLevelElement(cell)->GetTransform().Position();
    // The height is replaced before projecting, because a point's place on the screen can depend
    // on its height as well as its cell.
    world.y = LevelTutorial::POINTER_HEIGHT;
    const Vector3 target = Camera::Main()->WorldToScreenPoint(world);
    const Vector3 tip = TutorialCanvasController::Pointer()->GetTransform().Position();
    // Depth is left out, and a distance below 2 on the screen counts as a hit.
    return glm::distance(Vector2{tip.x, tip.y}, Vector2{target.x, target.y}) < 2;
}

// The first level teaches: its steps are (1,0), (1,1), (0,1), (2,1), (2,0) and (0,0).
TEST(LevelTutorial, PointsAtEachStepInTurnOnceItCanBeTapped) {
    Player player;
    player.Frame(2);
    ASSERT_TRUE(PointsAt({1, 0})) << "the first level starts at once, pointing at its first step";

    ASSERT_TRUE(TapCell(player, {1, 0}));
    player.Frame(2);
    EXPECT_TRUE(PointsAt({1, 1})) << "the next step is free to leave once the first has gone";
    ASSERT_TRUE(TapCell(player, {1, 1}));
    player.Frame(2);
    EXPECT_TRUE(PointsAt({0, 1}));
}

TEST(LevelTutorial, AStepTappedOutOfTurnIsSkipped) {
    Player player;
    player.Frame(2);
    // The last step, tapped first: the pointer stays where it was, and never comes to it.
    ASSERT_TRUE(TapCell(player, {0, 0}));
    player.Frame(2);
    EXPECT_TRUE(PointsAt({1, 0}));
    // With (0,0) already gone, these four taps leave (2,0) as the only step, and after it the
    // pointer has nowhere to go and hides.
    for (const ElementPosition cell : {ElementPosition{1, 0}, {1, 1}, {0, 1}, {2, 1}}) {
        ASSERT_TRUE(TapCell(player, cell));
        player.Frame(2);
    }
    EXPECT_TRUE(PointsAt({2, 0}));
    ASSERT_TRUE(TapCell(player, {2, 0}));
    player.Frame(2);
    EXPECT_FALSE(TutorialCanvasController::IsPointerShown());
}

TEST(LevelTutorial, ThePointerGoesWithItsLevel) {
    {
        // The inner scope ends this player before the next one is created, so the second half
        // starts from a new game with the pointer showing again.
        Player player;
        player.Frame(2);
        ASSERT_TRUE(TutorialCanvasController::IsPointerShown());
        GameController::ReturnToMenu();
        player.Frame(2);
        EXPECT_FALSE(TutorialCanvasController::IsPointerShown()) << "the menu";
    }
    Player player;
    player.Frame(2);
    ASSERT_TRUE(TutorialCanvasController::IsPointerShown());
    GameController::LoadLevel(9);
    player.Frame(2);
    EXPECT_FALSE(TutorialCanvasController::IsPointerShown()) << "a level without steps";
}

/// The words of the advice shown now, or nothing.
std::string AdviceShown() {
    // An empty string may mean no canvas, too few children, no text component or an empty text.
    // The tests that expect no advice therefore check Shown() for null instead.
    const GameObject* canvas = TutorialDescriptionController::Instance().Shown();
    if (!canvas || canvas->GetTransform().ChildCount() < 2) return {};
    const Text* text = canvas->GetTransform().Child(1).Object().GetComponentInChildren<Text>();
    return text ? text->GetText() : std::string();
}

TEST(TutorialDescription, ALevelShowsItsOwnAdviceOverTheBoardAndADrawnOneShowsNone) {
    Player player;
    const std::string tap = Pellio::Language::LanguageUtils::GetLocaleString("Tutorial_Tap");
    // Without this, an empty translation would equal the empty result for missing advice, and the
    // next check would pass with nothing shown.
    ASSERT_FALSE(tap.empty());
    EXPECT_EQ(AdviceShown(), tap) << "the first level explains the tap";
    EXPECT_EQ(TutorialDescriptionController::Instance().Shown()->GetTransform().Position(),
              LevelController::LoadedStageData()->tutorialDescription.canvasWorldPosition);

    LevelData advised = Level({"R R R"});
    advised.tutorialDescription = {.descriptionKey = "Tutorial_Dock", .canvasWorldPosition = {0, 0, -5}};
    const std::string dock = Pellio::Language::LanguageUtils::GetLocaleString("Tutorial_Dock");
    constexpr int PAST_THE_END = 20;
    PlayFixtureLevel(advised, PAST_THE_END);
    player.Frame();
    EXPECT_EQ(TutorialDescriptionController::Instance().Shown(), nullptr)
        << "drawn past the list, it keeps its own advice and the last level's is gone too";

    // The same level as before, now at an index inside the list: only the index differs, and the
    // advice appears.
    PlayFixtureLevel(advised, 0);
    player.Frame();
    EXPECT_EQ(AdviceShown(), dock);

    PlayFixtureLevel(Level({"R R R"}), 0);
    player.Frame();
    EXPECT_EQ(TutorialDescriptionController::Instance().Shown(), nullptr) << "a level without advice";
}

/// The screen rectangle of a rectangle in an overlay or in the world.
Rect OnScreen(const RectTransform& rect) {
    // The bounds start inverted, low at the largest float and high at its negative, so the first
    // corner replaces both.
    Vector2 low{std::numeric_limits<float>::max()}, high{-low};
    // World corners have to go through the camera, while the corners of an overlay are used as
    // screen points directly. The rectangle must sit under a canvas, since the parent is
    // dereferenced.
    const bool inWorld = rect.Object().GetComponentInParent<Canvas>()->renderMode == RenderMode::WorldSpace;
    for (const Vector3& corner : rect.WorldCorners()) {
        const Vector2 point = inWorld ? Vector2(Camera::Main()->WorldToScreenPoint(corner)) : Vector2(corner);
        // Taking the minimum and maximum over every corner gives the enclosing upright box even
        // when the projection tilts the rectangle.
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return Rect::FromCorners(low, high);
}

TEST(TutorialDescription,
     TheAdviceIsSeenWhileItsLevelIsPlayedUncoveredByThePointerAndNotThroughItsResultPage) {
    Player player;
    player.Frame(2);
    EXPECT_TRUE(player.Sees("Tutorial description"));
    // The cells follow the order of the steps, so the hand is measured at each place it points to.
    for (const ElementPosition cell : {ElementPosition{1, 0}, {1, 1}, {0, 1}, {2, 1}, {2, 0}, {0, 0}}) {
        // The hand at the top of its press, where it reaches furthest from the fingertip.
        player.Wait(0.2s);
        // Both rectangles are measured again on every pass, because the hand moves from step to
        // step.
        const Rect hand = OnScreen(RectTransform::Of(*player.Find("Hand")));
        const Rect advice = OnScreen(RectTransform::Of(*player.Find("Tutorial description")));
        EXPECT_FALSE(hand.Overlaps(advice)) << "the hand covers the advice at " << cell.ToString();
        TapCell(player, cell);
        player.Wait(0.4s);
    }
    // The result page comes some time after the last tap, so the wait ends as soon as it is
    // displayed and fails after 30 seconds.
    ASSERT_TRUE(player.WaitUntil([] { return UIController::IsDisplayed<Pellio::UILevelComplete>(); }, 30s));
    player.Frame();
    EXPECT_FALSE(player.Sees("Tutorial description"));
}

} // namespace
} // namespace Testing

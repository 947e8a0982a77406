// Every shipped board, its dock and its lane as the game draws them, on every screen shape a phone or a
// tablet has: nothing of them is cut off by the screen's edges or hidden under the in-level page's bars,
// and they are as large as the band between the bars allows.

#include "gameplay/board/level_controller.h"
#include "gameplay/buses/environment_behavior.h"
#include "gameplay/flow/game_controller.h"
#include "platform/desktop/sdl_window.h"
#include "platform/scene/camera.h"
#include "platform/ui/rect_transform.h"
#include "tests/player/player.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using namespace Corvane::Stavoro;

/// The lowest and highest screen rows, and the leftmost and rightmost columns, of a set of points.
struct Extent {
    Vector2 low{std::numeric_limits<float>::max()};
    Vector2 high{-std::numeric_limits<float>::max()};

    void Add(Vector2 point) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
};

Extent OnScreen(const GameObject& object) {
    Extent extent;
    for (const Vector3& corner : RectTransform::Of(object).WorldCorners()) extent.Add(Vector2(corner));
    return extent;
}

/// The outline of what must be seen, in the world: the board's outer cells to their edges, a passenger's
/// head in the exit row, the dock's ends, and the lane's buses with their roofs, at the places where they
/// wait and stop.
std::vector<Vector3> Outline(const LevelData& level) {
    constexpr float HALF_CELL = 0.5f, HEAD = 1.3f, DOCK_END = 3.95f, BUS_HALF = 1.9f, BUS_ROOF = 1.4f;
    const int w = level.width, h = level.height;
    std::vector<Vector3> points;
    for (const ElementPosition cell : {ElementPosition{0, h - 1}, {w - 1, h - 1}, {0, 0}, {w - 1, 0}}) {
        const Vector3 centre = LevelController::GetPosition(cell);
        const float outward = cell.x == 0 ? -HALF_CELL : HALF_CELL;
        points.push_back(centre + Vector3(outward, 0, cell.y == 0 ? HALF_CELL : -HALF_CELL));
        if (cell.y == 0) points.push_back(centre + Vector3(0, HEAD, 0));
    }
    const EnvironmentBehavior& environment = *EnvironmentBehavior::Instance();
    const float dockZ = LevelController::StartZ() + 2.9f;
    points.push_back({-DOCK_END, 0, dockZ});
    points.push_back({DOCK_END, 0, dockZ});
    for (const Transform* bus : {&*environment.busWaitPos, &*environment.busCollectPos})
        for (const float end : {-BUS_HALF, BUS_HALF})
            points.push_back(bus->Position() + Vector3(end, BUS_ROOF, 0));
    return points;
}

TEST(BoardFraming, EveryShippedBoardFillsTheBandBetweenTheBarsOnEveryShape) {
    // 9:21 to 3:4: the narrowest phones, the common ones, and a tablet; and the smallest window and a
    // phone's full size, since the banner's strip has a size in pixels.
    for (const Vector2Int& screen :
         {Vector2Int(540, 1260), Vector2Int(540, 1170), Vector2Int(540, 960), Vector2Int(720, 960),
          Platform::SdlWindow::SMALLEST_SIZE, Vector2Int(1080, 2340)}) {
        Player player({.screen = screen});
        player.LeaveTheTutorial();
        const std::vector<LevelData> levels = LevelController::Instance()->database.levels;
        for (size_t index = 0; index < levels.size(); ++index) {
            GameController::LoadLevel(int(index));
            player.Frame(2);
            const LevelData& level = levels[index];
            const std::string where = fmt::format("level {} ({} x {}) on {} x {}", index + 1, level.width,
                                                  level.height, screen.x, screen.y);
            // The band: under the page's top row of buttons, over its power-up bar.
            const float top = OnScreen(*player.Find("Menu")).low.y;
            float bottom = 0;
            for (const Transform* button : player.Find("Buttons")->GetTransform().Children())
                bottom = std::max(bottom, OnScreen(button->Object()).high.y);
            Extent seen;
            for (const Vector3& point : Outline(level))
                seen.Add(Vector2(Camera::Main()->WorldToScreenPoint(point)));
            // A level's caption under its board is seen with it.
            if (const GameObject* caption = player.Find("Tutorial description"))
                for (const Vector3& corner : RectTransform::Of(*caption).WorldCorners())
                    seen.Add(Vector2(Camera::Main()->WorldToScreenPoint(corner)));
            EXPECT_GE(seen.low.x, 0) << where;
            EXPECT_LE(seen.high.x, float(screen.x)) << where;
            EXPECT_GE(seen.low.y, bottom) << where;
            EXPECT_LE(seen.high.y, top) << where;
            // As large as it may be: it spans nearly the whole band's height or the screen's width.
            const float height = (seen.high.y - seen.low.y) / (top - bottom);
            const float width = (seen.high.x - seen.low.x) / float(screen.x);
            EXPECT_GT(std::max(height, width), 0.85f)
                << where << ": " << height << " of the height, " << width << " of the width";
        }
    }
}

} // namespace
} // namespace Testing

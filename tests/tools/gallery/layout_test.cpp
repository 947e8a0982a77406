// How the pages sit on screens of other shapes: what a player looks for stays in sight, and the room that a
// taller screen adds goes around a page's content, not into one band inside it.

#include "gameplay/board/level_controller.h"
#include "platform/desktop/sdl_window.h"
#include "platform/desktop/snapshot.h"
#include "platform/scene/camera.h"
#include "platform/text/text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "tests/player/board_player.h"
#include "tools/gallery/gallery.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace Testing {
namespace {

using Platform::CanvasSystem;

// A box in screen pixels with y growing upwards, so min is the lower left corner and max the upper
// right; the checks below rely on that order.
struct ScreenBox {
    Vector2 min, max;

    // Points on the edge count as outside, and a box whose min and max have changed places
    // contains nothing.
    bool Contains(Vector2 point) const {
        return point.x > min.x && point.x < max.x && point.y > min.y && point.y < max.y;
    }
};

// Only two opposite corners are carried over to the screen and they are not sorted afterwards, so
// the result is the true box just for rects that are neither turned nor mirrored there.
ScreenBox BoxOf(const RectTransform& rect) {
    const Rect local = rect.GetRect();
    return {LocalPointToScreen(rect, local.Min()), LocalPointToScreen(rect, local.Max())};
}

/// The gallery's state of that name; none when it has no such state.
std::optional<GalleryState> StateNamed(std::string_view name) {
    // The match is returned as a copy, so a caller can change its setup, as the test of the
    // smallest window does, without touching the state it was found in.
    for (GalleryState& state : GalleryStates())
        if (state.name == name) return state;
    return std::nullopt;
}

/// The state, reached on a screen of its setup.
template <class Check>
void Reached(const GalleryState& state, Check check) {
    // A new player is made for every call, so nothing carries over from one shape to the next. The
    // trace puts the state's name into the failures reported by the check.
    SCOPED_TRACE(state.name);
    Player player(state.setup);
    state.reach(player);
    // The extra frame lets the screen update after the last thing that reach did, before the check
    // measures it.
    player.Frame();
    check(player);
}

/// The state of that name at each of the gallery's shapes, reached.
template <class Check>
void AtEveryAspect(std::string_view name, Check check) {
    const std::optional<GalleryState> state = StateNamed(name);
    // A fatal failure leaves only the function it stands in. Here the calling test goes on without
    // a single check having run, and an ASSERT inside a check ends that shape alone.
    ASSERT_TRUE(state) << "no state " << name;
    // The qualified name picks the gallery's function, which takes one state and gives its shaped
    // copies, rather than this template of the same name.
    for (const GalleryState& shaped : Testing::AtEveryAspect(*state)) Reached(shaped, check);
}

TEST(Layout, NothingOfTheMenuCoversTheNextStopsOfTheMap) {
    // The number beside the state is the level the player has got to: 2 makes the loop look at
    // stops 3 to 6, and 16 at stops 17 to 20.
    for (const auto& [state, current] : {std::pair{"map_start", 2}, std::pair{"map_later", 16}})
        AtEveryAspect(state, [current](Player& player) {
            const GameObject* menu = player.Find("Main menu page");
            ASSERT_TRUE(menu);
            // Stops pass under the counters of the top bar as the map scrolls; below it they must show.
            const float topBar = BoxOf(RectTransform::Of(*player.Find("Coins"))).min.y;
            // Stops that are missing or under the top bar are passed over below, so this count is
            // what keeps the test from succeeding without having looked at anything.
            int seen = 0;
            for (int level = current + 1; level <= current + 4; ++level) {
                const GameObject* stop = player.Find(fmt::format("Map level {}", level));
                if (!stop) continue;
                const ScreenBox box = BoxOf(RectTransform::Of(*stop));
                const Vector2 middle = (box.min + box.max) / 2.0f;
                if (middle.y > topBar) continue;
                ++seen;
                for (const Image* image : menu->GetComponentsInChildren<Image>()) {
                    // Hidden images and nearly transparent ones, with an alpha under 0.1, do not
                    // count as covering a stop.
                    if (!CanvasSystem::IsShown(*image) || image->color.a < 0.1f) continue;
                    // The whole rectangle of the image counts, even where its picture has
                    // see-through parts, but of the stop only the middle point has to be clear.
                    EXPECT_FALSE(BoxOf(image->GetRectTransform()).Contains(middle))
                        << image->Object().name << " covers the stop of level " << level;
                }
            }
            EXPECT_GE(seen, 2) << "the next stops are on the screen";
        });
}

TEST(Layout, TheMissionCardKeepsItsPiecesInsideItsFrame) {
    AtEveryAspect("menu_mission", [](Player& player) {
        const GameObject* card = player.Find("Mission slider");
        ASSERT_TRUE(card);
        // The card's frame is 32 thick, 50 at its foot.
        const RectTransform& cardRect = RectTransform::Of(*card);
        const Rect outer = cardRect.GetRect();
        // The frame is taken off in the card's own units before going to the screen, so it scales
        // with the card. A card from (-300, -200) to (300, 200) would leave (-268, -150) to (268,
        // 168) for its pieces.
        const ScreenBox inner{LocalPointToScreen(cardRect, outer.Min() + Vector2(32, 50)),
                              LocalPointToScreen(cardRect, outer.Max() - Vector2(32, 32))};
        for (const Graphic* piece : card->GetComponentsInChildren<Graphic>()) {
            // The search also returns the graphics on the card itself, which fill the frame by
            // design and would fail the check.
            if (&piece->Object() == card || !CanvasSystem::IsShown(*piece)) continue;
            // This piece is exempt by its name, so renaming the object brings it under the check.
            if (piece->Object().name == "Mission reward flight") continue;
            const ScreenBox box = BoxOf(piece->GetRectTransform());
            // Half a pixel of tolerance absorbs the rounding of the conversion to the screen.
            EXPECT_TRUE(box.min.x >= inner.min.x - 0.5f && box.min.y >= inner.min.y - 0.5f &&
                        box.max.x <= inner.max.x + 0.5f && box.max.y <= inner.max.y + 0.5f)
                << piece->Object().name << " crosses the card's frame";
        }
    });
}

TEST(Layout, ATallerScreenAddsNoBandInsideTheResultPages) {
    const struct {
        std::string_view state, upper, lower;
    } pages[] = {{"level_complete_stopped", "Get more", "Next"}, {"level_failed", "Revive", "Replay"}};
    for (const auto& [state, upper, lower] : pages) {
        SCOPED_TRACE(state);
        // Both screens are 540 wide, so their pixels are the same size of the page's units.
        std::vector<float> gaps;
        // The gap runs from the lower edge of the upper button to the upper edge of the lower one,
        // and turns negative when they overlap in height. The gaps are stored in the order in
        // which the shapes are visited.
        AtEveryAspect(state, [&](Player& player) {
            ASSERT_TRUE(player.Sees(upper) && player.Sees(lower));
            gaps.push_back(BoxOf(RectTransform::Of(*player.Find(upper))).min.y -
                           BoxOf(RectTransform::Of(*player.Find(lower))).max.y);
        });
        // A shape whose check stopped early has stored no gap, and the indices below would then
        // belong to other shapes or to none.
        ASSERT_EQ(gaps.size(), 3u);
        EXPECT_GT(gaps[0], 0) << "the buttons stand clear of what is above them";
        // A first gap of 40 pixels allows 38 to 42 here. The third shape is counted but its gap is
        // not compared.
        EXPECT_NEAR(gaps[1], gaps[0], 2) << "the tall screen's room goes around the content";
    }
}

TEST(Layout, TheResultPagesKeepTheirButtonsApartInTheSmallestWindow) {
    for (const std::string_view name : {"level_complete_stopped", "level_failed"}) {
        std::optional<GalleryState> state = StateNamed(name);
        ASSERT_TRUE(state) << "no state " << name;
        // This replaces the screen of the local copy before the player is made from it.
        state->setup.screen = Platform::SdlWindow::SMALLEST_SIZE;
        Reached(*state, [](Player& player) {
            // The row of buttons at the bottom and what stands over it.
            std::vector<Rect> buttons;
            // The list holds the names of both pages; a button that the current page does not show
            // is skipped. The indices in a failure message therefore count the buttons seen, not
            // the places in this list.
            for (const std::string_view button : {"Get more", "Home", "Next", "Revive", "Menu", "Replay"})
                if (player.Sees(button)) {
                    const ScreenBox box = BoxOf(RectTransform::Of(*player.Find(button)));
                    buttons.push_back(Rect::FromCorners(box.min, box.max));
                }
            ASSERT_GE(buttons.size(), 3u);
            // Starting b after a compares every pair once and no button with itself: three buttons
            // make three pairs.
            for (size_t a = 0; a < buttons.size(); ++a)
                for (size_t b = a + 1; b < buttons.size(); ++b)
                    EXPECT_FALSE(buttons[a].Overlaps(buttons[b]))
                        << "buttons " << a << " and " << b << " overlap";
        });
    }
}

/// How coloured the middle of a box is as drawn, from 0 for greys to 1 for pure colours.
float Saturation(const Platform::Picture& picture, const ScreenBox& box) {
    float sum = 0;
    int count = 0;
    // A fifth is left out on every side, so that borders and corners do not count. Of a box from
    // (0, 0) to (100, 50), x runs from 20 to 79 and y from 10 to 39.
    const Vector2 margin = (box.max - box.min) * 0.2f;
    for (int y = int(box.min.y + margin.y); y < int(box.max.y - margin.y); ++y)
        for (int x = int(box.min.x + margin.x); x < int(box.max.x - margin.x); ++x) {
            const auto [r, g, b, a] = picture.At(x, y);
            const float high = std::max({r, g, b}), low = std::min({r, g, b});
            // A pixel of (200, 100, 50) adds (200 - 50) / 200 = 0.75. Black would divide by zero
            // and adds 0, as grey does.
            sum += high > 0 ? (high - low) / high : 0;
            ++count;
        }
    // A box too small to hold a pixel gives 0, which reads as grey.
    return count > 0 ? sum / float(count) : 0;
}

TEST(Layout, ASwitchedOffSettingReadsAsOffAtAGlance) {
    // The state turns the music off and leaves the sound on.
    AtEveryAspect("settings", [](Player& player) {
        // The picture is of the frame run inside the call, and the boxes are read after it, so
        // both belong to the same layout.
        const auto snapshot = Platform::Snapshot::Take([&] { player.Frame(); });
        const float on = Saturation(snapshot.picture, BoxOf(RectTransform::Of(*player.Find("Sound"))));
        const float off = Saturation(snapshot.picture, BoxOf(RectTransform::Of(*player.Find("Music"))));
        // The two limits lie well apart, so a setting with a middling colour passes for neither on
        // nor off.
        EXPECT_GT(on, 0.3f) << "a setting that is on is coloured";
        EXPECT_LT(off, 0.15f) << "and one that is off is grey";
    });
}

TEST(Layout, TheNextArrowPointsTheReadingWay) {
    for (GalleryState& state : GalleryStates()) {
        if (state.name != "level_complete_stopped") continue;
        for (const auto& [locale, mirrored] :
             {std::pair{"en", false}, std::pair{"ar", true}, std::pair{"he", true}}) {
            SCOPED_TRACE(locale);
            // The locale has to be in the setup before the player is made from it, which is why
            // every language gets a player of its own.
            state.setup.locale = locale;
            Player player(state.setup);
            state.reach(player);
            const Transform& next = player.Find("Next")->GetTransform();
            // The arrow is drawn pointing right; a negative width turns it to the left.
            const Transform& arrow = next.Child(next.ChildCount() - 1);
            // Taking the transformed origin away leaves just the direction of the arrow's own x
            // axis. Its sign shows mirroring at any level of the hierarchy, whether on the arrow
            // or on a parent.
            const Vector3 right = arrow.TransformPoint(Vector3(1, 0, 0)) - arrow.TransformPoint(Vector3(0));
            EXPECT_EQ(right.x < 0, mirrored);
        }
    }
}

TEST(Layout, EachRankStaysInsideItsBubbleAndTheWeeksTimeShowsWithTheWeeklyBoardOnly) {
    for (const char* state : {"ranking_weekly", "ranking_all_time", "ranking_all_time_new"})
        AtEveryAspect(state, [state](Player& player) {
            EXPECT_EQ(player.Sees("Time left"), std::string_view(state) == "ranking_weekly");
            int ranks = 0;
            for (const Platform::Text* rank : FindComponents<Platform::Text>()) {
                if (rank->Object().name != "Rank" || !CanvasSystem::IsShown(*rank) || rank->GetText().empty())
                    continue;
                // The rank and its bubble are looked up as siblings in one row, so moving either
                // to another parent fails the assertion below.
                const Transform& row = *rank->GetTransform().Parent();
                const RectTransform* bubble = nullptr;
                for (int i = 0; i < row.ChildCount(); ++i)
                    if (row.Child(i).Object().name == "ranking/rank_bubble")
                        bubble = &RectTransform::Of(row.Child(i).Object());
                ASSERT_TRUE(bubble);
                ++ranks;
                // The light circle of the bubble's picture is 40 of its 100 units across from the middle.
                const ScreenBox round = BoxOf(*bubble);
                const Vector2 middle = (round.min + round.max) / 2.0f;
                // The factor turns the bubble's width on the screen into the circle's radius: a
                // bubble 50 pixels wide gives 20.
                const float radius = (round.max.x - round.min.x) * 0.4f;
                const ScreenBox box = BoxOf(rank->GetRectTransform());
                // A circle is convex, so when the four corners lie within it the rest of the box
                // does too.
                for (const Vector2& corner :
                     {box.min, box.max, Vector2(box.min.x, box.max.y), Vector2(box.max.x, box.min.y)})
                    EXPECT_LE(glm::length(corner - middle), radius + 0.5f) << "\"" << rank->GetText() << "\"";
            }
            // Without a minimum the test would pass on a board that shows no ranks.
            EXPECT_GT(ranks, 3);
        });
}

/// How much the colours along a line of pixels differ from the line's first, on average.
float Spread(const Platform::Picture& picture, Vector2Int from, Vector2Int step, int count) {
    // The first pixel is the reference for the whole line, so the line has to start on the plain
    // ground. With a first pixel of (240, 230, 210), one of (230, 230, 190) adds (10 + 0 + 20) / 3
    // = 10.
    const auto [r0, g0, b0, a0] = picture.At(from.x, from.y);
    float sum = 0;
    for (int i = 0; i < count; ++i) {
        const auto [r, g, b, a] = picture.At(from.x + step.x * i, from.y + step.y * i);
        sum += float(std::abs(r - r0) + std::abs(g - g0) + std::abs(b - b0)) / 3;
    }
    // The count must be above zero, or this divides by zero.
    return sum / float(count);
}

TEST(Layout, ScrollingListsFadeAtTheirEdgesInsteadOfEndingOnAStraightCut) {
    // The flag top chooses the edge to be examined: the upper one for the offers, the lower one
    // for the avatars.
    const struct {
        std::string_view state, list;
        bool top;
    } lists[] = {{"store_middle", "Offers", true}, {"profile_popup", "Avatars", false}};
    for (const auto& [state, name, top] : lists)
        AtEveryAspect(state, [&](Player& player) {
            const auto snapshot = Platform::Snapshot::Take([&] { player.Frame(); });
            const ScreenBox list = BoxOf(RectTransform::Of(*player.Find(name)));
            // Just inside the list's edge, across what scrolls under it.
            const int edge = int(top ? list.max.y : list.min.y);
            // With y growing upwards, inside means lower at the top edge and higher at the bottom
            // one: a top edge at 600 is read at 597 and compared with 603.
            const int inside = top ? edge - 3 : edge + 3, outside = top ? edge + 3 : edge - 3;
            const int x0 = int(list.min.x) + 20, width = int(list.max.x - list.min.x) - 40;
            // Beside the title's ribbon, what the list shows at its edge: the ground it fades into.
            const auto [sr, sg, sb, sa] = snapshot.picture.At(x0, outside);
            // The row just inside is compared with a single pixel outside, so the limit below
            // holds for the average along the row and not for each pixel.
            float off = 0;
            for (int x = x0; x < x0 + width; ++x) {
                const auto [r, g, b, a] = snapshot.picture.At(x, inside);
                off += float(std::abs(r - sr) + std::abs(g - sg) + std::abs(b - sb)) / 3;
            }
            EXPECT_LT(off / float(width), 6) << name << " is cut along its edge";
        });
}

TEST(Layout, TheSkinTilesFadeIntoTheCardAndAFewFillItsWidth) {
    AtEveryAspect("skin_store_bus", [](Player& player) {
        const auto snapshot = Platform::Snapshot::Take([&] { player.Frame(); });
        const ScreenBox view = BoxOf(RectTransform::Of(*player.Find("Products")));
        // Down the view's right edge the card's cream shows, not a tile cut off or veiled.
        const int height = int(view.max.y - view.min.y) - 20;
        // The line runs upwards 3 pixels in from the right edge and leaves out 10 pixels at either
        // end. A tile showing there would differ from the first pixel and raise the average.
        EXPECT_LT(Spread(snapshot.picture, {int(view.max.x) - 3, int(view.min.y) + 10}, {0, 1}, height), 6);
    });
    AtEveryAspect("skin_store_world", [](Player& player) {
        const ScreenBox view = BoxOf(RectTransform::Of(*player.Find("Products")));
        const Transform& grid = player.Find("Grid")->GetTransform();
        // Both start at the opposite edge so that the first active tile sets them. With no active
        // tile they stay there, the share below comes out as -1, and the test fails.
        float left = view.max.x, right = view.min.x;
        for (int i = 0; i < grid.ChildCount(); ++i) {
            if (!grid.Child(i).Object().ActiveSelf()) continue;
            const ScreenBox tile = BoxOf(RectTransform::Of(grid.Child(i).Object()));
            left = std::min(left, tile.min.x);
            right = std::max(right, tile.max.x);
            // Only the sides are checked, so tiles may pass the view's upper and lower edges.
            EXPECT_TRUE(tile.min.x >= view.min.x && tile.max.x <= view.max.x) << "a tile is cut off";
        }
        EXPECT_GT((right - left) / (view.max.x - view.min.x), 0.75f) << "the tiles leave the card empty";
    });
}

TEST(Layout, EachWorldsBoardStandsApartFromTheGroundAroundIt) {
    for (const char* world : {"level_environment_town", "level_environment_beach", "level_environment_snow"})
        AtEveryAspect(world, [](Player& player) {
            // Empty a cell: the first passenger that may leave does.
            std::optional<ElementPosition> emptied;
            // Once a tap has been taken, emptied is set and the condition stops before TapCell, so
            // exactly one passenger is sent off. The cell is copied before the tap and stays known
            // after the passenger has moved.
            for (const LevelElementBehavior* element : LevelController::LevelElements())
                if (const ElementPosition cell = element->GetElementPosition();
                    !emptied && TapCell(player, cell))
                    emptied = cell;
            ASSERT_TRUE(emptied);
            // The passenger needs time to walk out of the picture, or the colour read at the cell
            // could be the passenger's.
            player.Wait(3s);
            const auto snapshot = Platform::Snapshot::Take([&] { player.Frame(); });
            const auto colourAt = [&](Vector3 point) {
                const Vector3 screen = Camera::Main()->WorldToScreenPoint(point);
                return snapshot.picture.At(int(screen.x), int(screen.y));
            };
            // The empty cell's floor, and the ground beside the board's front row.
            const Vector3 cell = LevelController::GetPosition(*emptied);
            // This is column 0 in the row of the emptied cell; the ground is read two units to the
            // side of it and 1.5 along z.
            const Vector3 corner = LevelController::GetPosition({0, emptied->y});
            const auto [fr, fg, fb, fa] = colourAt(cell);
            const auto [gr, gg, gb, ga] = colourAt(corner + Vector3(-2, 0, -1.5f));
            // A floor of (200, 180, 160) on a ground of (180, 170, 130) gives (20 + 10 + 30) / 3 =
            // 20 and just passes.
            const float apart = float(std::abs(fr - gr) + std::abs(fg - gg) + std::abs(fb - gb)) / 3;
            EXPECT_GT(apart, 18) << "the cells wash into the ground";
        });
}

} // namespace
} // namespace Testing

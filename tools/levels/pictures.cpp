/*
 * Draws levels onto a Sketch, either as a grid of small boards or as a plot of each level's share
 * of wins with a smoothed line over it. Later shapes cover earlier ones, so the order of calls
 * matters: a board goes from floor to spawners to passengers, and the plot from axes to lines to
 * points. PlotPoint alone turns level and percent into pixels, which keeps the axes and curves in
 * step.
 */
#include "tools/levels/pictures.h"

#include "tools/levels/grader.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace LevelAuthoring {
namespace {

/// In the order of Colour.
constexpr std::array<std::string_view, COLOUR_COUNT> PAINTS{"#ED3B3B", "#1A994D", "#FF8CC7", "#3399FF",
                                                            "#FFD926", "#9EEB33", "#994DE6", "#9EA3AD",
                                                            "#21338C", "#FF8C1A"};
constexpr std::string_view INK = "#2B2350";
constexpr std::string_view FLOOR = "#F3DFB6";
constexpr std::string_view FAINT = "#DDDDE6";
constexpr std::string_view WHITE = "#FFFFFF";
constexpr std::string_view ICE = "#7FE3F5";
constexpr std::string_view ROPE = "#6B3A12";
constexpr std::string_view CURVE = "#3399FF";
constexpr std::string_view LESSON = "#FF8C1A";

constexpr int SHEET_COLUMNS = 10;
constexpr int CELL = 16;
// A frame has room for 12 cells across and, below the two cells kept for the number, 12 down. A
// larger board would run into its neighbours.
constexpr int FRAME_WIDTH = 12 * CELL;
constexpr int FRAME_HEIGHT = 14 * CELL;
// Makes a disc 13 pixels wide in a cell of 16, so a square drawn beneath it shows round the edge.
constexpr double BODY_RADIUS = 6.5;

constexpr int PLOT_MARGIN = 50;
constexpr int PIXELS_PER_LEVEL = 10;
constexpr int PIXELS_PER_PERCENT = 4;
/// The running mean takes in this many levels on each side: two whole waves in all.
constexpr int MEAN_REACH = 5;

void DrawSquare(Sketch& sketch, Point centre, double side, std::string_view colour) {
    sketch.Box(centre + Point{-side / 2, -side / 2}, {side, side}, colour);
}

// Works in two passes round the body's disc: ice, cloak and joined hands go beneath it, the other
// marks on top.
void DrawPassenger(Sketch& sketch, Point centre, const Passenger& passenger) {
    const auto band = [&](double height, std::string_view colour) {
        sketch.Line({centre + Point{-CELL / 2.0, height}, centre + Point{CELL / 2.0, height}}, 2, colour);
    };
    if (passenger.effect == Effect::Ice) DrawSquare(sketch, centre, CELL, ICE);
    if (passenger.effect == Effect::Cloak) DrawSquare(sketch, centre, CELL, INK);
    // The band spans the whole cell and the disc hides its middle, so the bands of two neighbours
    // meet and look like a link.
    if (passenger.effect == Effect::HandShake) band(0, INK);
    sketch.Disc(centre, BODY_RADIUS, PAINTS[static_cast<int>(passenger.colour)]);
    switch (passenger.effect) {
    // A radius of 5 on a body of 6.5 leaves a ring of the passenger's own colour in sight.
    case Effect::Hidden: sketch.Disc(centre, 5, "#555560"); break;
    case Effect::Reserved: sketch.Disc(centre, 3, WHITE); break;
    case Effect::RopeR1: band(0, ROPE); break;
    case Effect::RopeR2:
        band(-2.5, ROPE);
        band(2.5, ROPE);
        break;
    case Effect::Bomb:
        sketch.Disc(centre, 5.5, "#000000");
        sketch.Number(passenger.bombCountDown, centre, 7, WHITE);
        break;
    default: break;
    }
}

void DrawBoard(Sketch& sketch, Point topCentre, const Level& level) {
    const auto centreOf = [&](Cell cell) {
        // Centres the board on topCentre.x. With a width of 5, column 0 lies (0.5 - 2.5) * 16 = 32
        // pixels to the left and column 2 right on the centre.
        return topCentre + Point{(cell.x + 0.5 - level.width / 2.0) * CELL, (cell.y + 0.5) * CELL};
    };
    for (int y = 0; y < level.height; ++y) {
        for (int x = 0; x < level.width; ++x) {
            // Walls are left as the white of the sketch.
            if (std::ranges::count(level.walls, Cell{x, y}) == 0)
                DrawSquare(sketch, centreOf({x, y}), CELL, FLOOR);
        }
    }
    for (const Spawner& spawner : level.spawners) {
        // Drawn before the square, which covers the near end and leaves the rest pointing to the
        // cell in front.
        sketch.Line({centreOf(spawner.cell), centreOf(spawner.Front())}, 6, CURVE);
        DrawSquare(sketch, centreOf(spawner.cell), CELL - 3, CURVE);
        sketch.Number(static_cast<int>(spawner.queue.size()), centreOf(spawner.cell), 8, WHITE);
    }
    for (const Passenger& passenger : level.passengers)
        DrawPassenger(sketch, centreOf(passenger.cell), passenger);
}

Point PlotPoint(double number, double percent) {
    // Pixels grow downwards, so the percentage is turned over: level 20 at 75 percent lands at x =
    // 50 + 200 and y = 50 + 25 * 4, which is (250, 150).
    return {PLOT_MARGIN + number * PIXELS_PER_LEVEL, PLOT_MARGIN + (100 - percent) * PIXELS_PER_PERCENT};
}

void DrawAxes(Sketch& sketch, int levelCount) {
    for (int percent = 0; percent <= 100; percent += 20) {
        sketch.Line({PlotPoint(0, percent), PlotPoint(levelCount, percent)}, 1, FAINT);
        sketch.Number(percent, PlotPoint(0, percent) + Point{-24, 0}, 12, INK);
    }
    for (int number = 10; number <= levelCount; number += 10) {
        sketch.Line({PlotPoint(number, 0), PlotPoint(number, 100)}, 1, FAINT);
        sketch.Number(number, PlotPoint(number, 0) + Point{0, 20}, 12, INK);
    }
}

} // namespace

Sketch DrawContactSheet(const std::vector<Level>& levels) {
    const int count = static_cast<int>(levels.size());
    // Rounds the rows up, and must divide before it multiplies: 23 levels give 32 / 10 = 3 rows,
    // 672 pixels high.
    Sketch sketch{SHEET_COLUMNS * FRAME_WIDTH, (count + SHEET_COLUMNS - 1) / SHEET_COLUMNS * FRAME_HEIGHT};
    for (int index = 0; index < count; ++index) {
        const int row = index / SHEET_COLUMNS;
        // The middle of the frame's top edge. Index 12 is column 2 of row 1, so it gets (480,
        // 224).
        const Point top{(index % SHEET_COLUMNS + 0.5) * FRAME_WIDTH, 1.0 * row * FRAME_HEIGHT};
        sketch.Number(index + 1, top + Point{0, CELL}, 12, INK);
        DrawBoard(sketch, top + Point{0, 2 * CELL}, levels[index]);
    }
    return sketch;
}

Sketch DrawDifficultyCurve(const std::vector<Level>& levels) {
    const int count = static_cast<int>(levels.size());
    Sketch sketch{2 * PLOT_MARGIN + count * PIXELS_PER_LEVEL, 2 * PLOT_MARGIN + 100 * PIXELS_PER_PERCENT};
    DrawAxes(sketch, count);

    std::vector<double> wins;
    // Graded once and kept, as the means below use a value several times.
    for (const Level& level : levels) wins.push_back(GradeLevel(level).wins);
    std::vector<Point> grades;
    std::vector<Point> means;
    for (int index = 0; index < count; ++index) {
        // Index 20 averages indices 16 to 25, ten levels with its own among them. The window is
        // cut off at the ends of the list, where index 0 takes 0 to 5, so the sum is divided by
        // the true count of 6.
        const auto first = wins.begin() + std::max(0, index + 1 - MEAN_REACH);
        const auto end = wins.begin() + std::min(count, index + 1 + MEAN_REACH);
        grades.push_back(PlotPoint(index + 1, wins[index]));
        means.push_back(PlotPoint(index + 1, std::accumulate(first, end, 0.0) / (end - first)));
    }
    sketch.Line(grades, 1.5, CURVE);
    sketch.Line(means, 3, INK);
    // The points come last to lie on top of both lines. A level with a description key gets a
    // larger disc in another colour.
    for (int index = 0; index < count; ++index) {
        const bool teaches = !levels[index].descriptionKey.empty();
        sketch.Disc(grades[index], teaches ? 5 : 3, teaches ? LESSON : CURVE);
    }
    return sketch;
}

} // namespace LevelAuthoring

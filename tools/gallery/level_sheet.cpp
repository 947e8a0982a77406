// Every shipped level's first frame, as the game draws it on a phone, shrunk and set out in rows.

#include "gameplay/board/level_controller.h"
#include "gameplay/flow/game_controller.h"
#include "platform/desktop/snapshot.h"
#include "tools/gallery/gallery.h"

namespace Testing {
namespace {

constexpr int COLUMNS = 10;
/// The gap between frames, which shows the sheet's background.
constexpr int GAP = 4;
constexpr Picture::Pixel BACKGROUND{40, 44, 60, 255};

/// Each pixel the mean of a square of `factor` pixels.
Picture Shrink(const Picture& picture, int factor) {
    Picture small({picture.size.x / factor, picture.size.y / factor});
    for (int y = 0; y < small.size.y; ++y)
        for (int x = 0; x < small.size.x; ++x) {
            std::array<int, 4> sum{};
            for (int dy = 0; dy < factor; ++dy)
                for (int dx = 0; dx < factor; ++dx) {
                    const Picture::Pixel& pixel = picture.At(x * factor + dx, y * factor + dy);
                    for (size_t c = 0; c < 4; ++c) sum[c] += pixel[c];
                }
            for (size_t c = 0; c < 4; ++c) small.At(x, y)[c] = uint8_t(sum[c] / (factor * factor));
        }
    return small;
}

} // namespace

void DrawLevelSheet(const std::string& file, PlayerSetup setup, int shrink) {
    std::vector<Picture> frames;
    for (size_t index = 0;; ++index) {
        Player player(setup);
        player.LeaveTheTutorial();
        const size_t count = LevelController::Instance()->database.levels.size();
        if (index >= count) break;
        GameController::LoadLevel(int(index));
        // Long enough for the board's passengers to have popped up and the first bus to have pulled in.
        player.Wait(2.5s);
        frames.push_back(Shrink(Platform::Snapshot::Take([&] { player.Frame(); }).picture, shrink));
    }
    if (frames.empty()) return;
    const Vector2Int frame = frames.front().size;
    const int rows = (int(frames.size()) + COLUMNS - 1) / COLUMNS;
    Picture sheet({COLUMNS * (frame.x + GAP) + GAP, rows * (frame.y + GAP) + GAP});
    std::ranges::fill(sheet.pixels, BACKGROUND);
    for (size_t i = 0; i < frames.size(); ++i) {
        const int column = int(i) % COLUMNS, row = int(i) / COLUMNS;
        // The first level at the top left; the picture's rows run from the bottom up.
        sheet.Paste(frames[i], {GAP + column * (frame.x + GAP), sheet.size.y - (row + 1) * (frame.y + GAP)});
    }
    sheet.SavePng(file);
}

} // namespace Testing

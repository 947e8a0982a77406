// Draws named states of the game to PNG files with the real renderer. It needs no display.

#include "platform/desktop/snapshot.h"
#include "tools/gallery/gallery.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

namespace {

constexpr const char* USAGE =
    "Usage: stavoro_gallery DIR [--size WIDTHxHEIGHT] [--locale CODE] [--only NAME] [--frames COUNT]\n"
    "                       [--sheet FILE]\n"
    "  --frames draws that many further pictures of each state, a tenth of a second apart, as NAME_01.png "
    "...\n"
    "  --sheet draws every shipped level's first frame, a quarter of the size, into DIR/FILE instead\n";

/// Between the pictures of a run of frames.
constexpr Testing::Seconds FRAME_STEP{0.1};

struct Options {
    std::filesystem::path folder;
    /// When given, every state is drawn at this size; otherwise each at its own.
    std::optional<Platform::Vector2Int> screen;
    std::string locale = "en";
    std::string only;
    int frames = 0;
    std::string sheet;
};

/// How much smaller each level is on the sheet than on the screen.
constexpr int SHEET_SHRINK = 4;

std::optional<Options> ReadOptions(const std::vector<std::string>& arguments) {
    // A folder that looks like a flag is a mistaken call, such as one asking for this text.
    if (arguments.size() % 2 != 1 || arguments[0].starts_with("-")) return {};
    Options options{.folder = arguments[0]};
    for (size_t i = 1; i < arguments.size(); i += 2) {
        const std::string &flag = arguments[i], &value = arguments[i + 1];
        if (flag == "--locale")
            options.locale = value;
        else if (flag == "--sheet")
            options.sheet = value;
        else if (flag == "--only")
            options.only = value;
        else if (flag == "--frames") {
            if (std::sscanf(value.c_str(), "%d", &options.frames) != 1 || options.frames < 0) return {};
        } else if (Platform::Vector2Int size; flag == "--size" &&
                                              std::sscanf(value.c_str(), "%dx%d", &size.x, &size.y) == 2 &&
                                              size.x >= 1 && size.y >= 1)
            options.screen = size;
        else
            return {};
    }
    return options;
}

void Draw(Testing::GalleryState state, const Options& options) {
    if (options.screen) state.setup.screen = *options.screen;
    state.setup.locale = options.locale;
    Testing::Player player(state.setup);
    state.reach(player);

    for (int frame = 0; frame <= options.frames; ++frame) {
        if (frame > 0) player.Wait(FRAME_STEP);
        const std::string suffix = frame > 0 ? fmt::format("_{:02}", frame) : "";
        const std::string file = options.folder / (state.name + suffix + ".png");
        const auto snapshot = Platform::Snapshot::Take([&] { player.Frame(); });
        snapshot.picture.SavePng(file);
        fmt::print("{}\n", file);
    }
}

} // namespace

int main(int argc, char** argv) try {
    const auto options = ReadOptions({argv + 1, argv + argc});
    if (!options) {
        std::fputs(USAGE, stderr);
        return 2;
    }
    std::filesystem::create_directories(options->folder);
    if (!options->sheet.empty()) {
        Testing::PlayerSetup setup{.screen = options->screen.value_or(Platform::Vector2Int(540, 1170)),
                                   .locale = options->locale};
        const std::string file = options->folder / options->sheet;
        Testing::DrawLevelSheet(file, setup, SHEET_SHRINK);
        fmt::print("{}\n", file);
        return testing::UnitTest::GetInstance()->Failed() ? 1 : 0;
    }
    for (const auto& state : Testing::GalleryStates())
        if (state.name.starts_with(options->only)) Draw(state, *options);

    // The player reports a missed tap or a logged error as a test failure, even outside a test.
    return testing::UnitTest::GetInstance()->Failed() ? 1 : 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "stavoro_gallery: {}\n", error.what());
    return 1;
}

// Plays a level in the real game without a window, pressing the screen where each passenger stands, and
// prints what each tap did and how the level ended. For level authors, and to hold the game to the rules.
//
//   stavoro_replay [--dock-mode] [--no-effects] [--fps N] LEVEL.json X,Y X,Y ...

#include "gameplay/levels/level_files.h"
#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "tools/replay/board_player.h"

#include <cstdio>
#include <optional>

namespace {

using namespace Corvane::Stavoro;

constexpr const char* USAGE =
    "Usage: stavoro_replay [--dock-mode] [--no-effects] [--fps N] LEVEL.json X,Y ...\n";

struct Options {
    bool dockMode = false;
    bool noEffects = false;
    int fps = 60;
    std::string level;
    std::vector<ElementPosition> taps;
};

std::optional<Options> ReadOptions(const std::vector<std::string>& arguments) {
    Options options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--dock-mode") {
            options.dockMode = true;
        } else if (argument == "--no-effects") {
            options.noEffects = true;
        } else if (argument == "--fps") {
            if (++i == arguments.size() || std::sscanf(arguments[i].c_str(), "%d", &options.fps) != 1)
                return {};
            if (options.fps < 1) return {};
        } else if (options.level.empty()) {
            options.level = argument;
        } else {
            ElementPosition tap;
            char end = 0;
            if (std::sscanf(argument.c_str(), "%d,%d%c", &tap.x, &tap.y, &end) != 2) return {};
            options.taps.push_back(tap);
        }
    }
    if (options.level.empty()) return {};
    return options;
}

/// What the difficulty switch does to a level for a player who keeps losing: every effect but the reserved
/// seats is dropped.
void DropEffects(LevelData& level) {
    for (ElementData& element : level.elementsData)
        if (element.specialEffectType != SpecialEffectType::Reserved)
            element.specialEffectType = SpecialEffectType::None;
}

const char* Name(Testing::Outcome outcome) {
    switch (outcome) {
    case Testing::Outcome::Won: return "won";
    case Testing::Outcome::Lost: return "lost";
    case Testing::Outcome::Open: break;
    }
    return "open";
}

} // namespace

int main(int argc, char** argv) try {
    const auto options = ReadOptions({argv + 1, argv + argc});
    if (!options) {
        std::fputs(USAGE, stderr);
        return 2;
    }
    LevelData level = ParseLevel(Platform::Files::Read(options->level), options->level);
    if (options->noEffects) DropEffects(level);

    Testing::Player player;
    player.frameTime = Testing::Seconds(1.0 / options->fps);
    const int displayLevel = LevelController::DisplayLevelNumber();
    Testing::StartLevel(player, std::move(level), options->dockMode);

    for (const ElementPosition tap : options->taps) {
        Testing::Settle(player);
        if (Testing::LevelOutcome(displayLevel) != Testing::Outcome::Open) break;
        const bool taken = Testing::TapCell(player, tap);
        std::printf("%d,%d %s\n", tap.x, tap.y, taken ? "taken" : "refused");
    }
    Testing::Settle(player);
    std::printf("%s\n", Name(Testing::LevelOutcome(displayLevel)));
    return 0;
} catch (const std::exception& failure) {
    std::fprintf(stderr, "%s\n", failure.what());
    return 1;
}

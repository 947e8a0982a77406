// Plays a level in the real game without a window, pressing the screen where each passenger stands or on a
// power-up's button, and prints what each press did and how the level ended. For level authors, and to hold
// the game to the rules.
//
//   stavoro_replay [--dock-mode] [--no-effects] [--play-on] [--fps N] LEVEL.json X,Y|undo|hint|shuffle ...
//
// Each press waits for the board to come to rest first. A tap prints "X,Y taken" or "X,Y refused", a
// power-up "hint used" or "hint refused". `--play-on` goes on after the presses as a casual player would.
// The last line is "won", "lost", "open" (the presses ran out first) or "stuck": open with nobody left on
// the board, in a spawner or in the dock, a fault of the game, which also fails the run.

#include "gameplay/buses/environment_behavior.h"
#include "gameplay/levels/level_files.h"
#include "gameplay/powerups/pu_controller.h"
#include "gameplay/powerups/pu_ui_controller.h"
#include "platform/core/enum_names.h"
#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "tests/player/board_player.h"

#include <fmt/format.h>

#include <cctype>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <variant>

namespace {

using namespace Corvane::Stavoro;
using Platform::EnumName;

constexpr const char* USAGE = "Usage: stavoro_replay [--dock-mode] [--no-effects] [--play-on] [--fps N] "
                              "LEVEL.json X,Y|undo|hint|shuffle ...\n";

/// A press on the passenger of a cell, or on a power-up's button.
using Press = std::variant<ElementPosition, PUType>;

struct Options {
    bool dockMode = false;
    bool noEffects = false;
    bool playOn = false;
    int fps = 60;
    std::string level;
    std::vector<Press> presses;
};

std::optional<PUType> PowerUpNamed(std::string_view word) {
    if (word == "undo") return PUType::Undo;
    if (word == "hint") return PUType::Hint;
    if (word == "shuffle") return PUType::Shuffle;
    return {};
}

std::optional<Options> ReadOptions(const std::vector<std::string>& arguments) {
    Options options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--dock-mode") {
            options.dockMode = true;
        } else if (argument == "--no-effects") {
            options.noEffects = true;
        } else if (argument == "--play-on") {
            options.playOn = true;
        } else if (argument == "--fps") {
            if (++i == arguments.size() || std::sscanf(arguments[i].c_str(), "%d", &options.fps) != 1)
                return {};
            if (options.fps < 1) return {};
        } else if (options.level.empty()) {
            options.level = argument;
        } else if (const std::optional<PUType> powerUp = PowerUpNamed(argument)) {
            options.presses.emplace_back(*powerUp);
        } else {
            ElementPosition tap;
            char end = 0;
            if (std::sscanf(argument.c_str(), "%d,%d%c", &tap.x, &tap.y, &end) != 2) return {};
            options.presses.emplace_back(tap);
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

/// Presses the power-up's button on the in-level page, as a player would. One with none left, or whose
/// button is still locked at this level, is given and opened first, so that the press always tries the
/// power-up itself. Used means that one was consumed.
bool PressPowerUp(Testing::Player& player, PUType type) {
    if (PUController::Amount(type) <= 0) PUController::AddPowerUp(type, 1);
    PUUIController* bar = PUController::PowerUpsUIController();
    PUUIBehavior* button = bar ? bar->GetPanel(type) : nullptr;
    if (!button) throw std::runtime_error(fmt::format("The level has no {} button.", EnumName(type)));
    if (button->IsLocked()) {
        PUController::UnlockPowerUp(type);
        button->SetBlockState(button->Settings().requiredLevel);
    }
    player.Frame();
    const std::string name(EnumName(type));
    if (!player.Find(name)) throw std::runtime_error(fmt::format("The {} button is not shown.", name));
    const int before = PUController::Amount(type);
    player.Tap(name);
    return PUController::Amount(type) < before;
}

/// The passengers that a casual player would tap next, best first: those free to leave, of the colour that
/// the bus at the stop takes (in dock mode, of a colour that waits in the dock, most first), then the rest
/// in the board's order.
std::vector<ElementPosition> CasualChoices() {
    std::vector<const LevelElementBehavior*> free;
    for (const LevelElementBehavior* element : LevelController::HighlightedElements())
        if (dynamic_cast<const BaseCharacterBehavior*>(element) && !element->IsSubmitted())
            free.push_back(element);
    const BusBehavior* bus = EnvironmentBehavior::CollectingBus();
    const DockBehavior* dock = LevelController::Dock();
    auto wanted = [&](const LevelElementBehavior* element) {
        if (Corvane::GameController::Data().ActivateVehicles())
            return bus && bus->Type() == element->ElementType() ? 1 : 0;
        return dock ? dock->AmountInSlots(element->ElementType()) : 0;
    };
    std::ranges::stable_sort(free, std::greater{}, wanted);
    std::vector<ElementPosition> cells;
    for (const LevelElementBehavior* element : free) cells.push_back(element->GetElementPosition());
    return cells;
}

/// Taps on as a casual player until the level ends, or until no free passenger takes a tap.
void PlayOn(Testing::Player& player, int displayLevel) {
    // More taps than any board has passengers, should the game keep taking them back.
    constexpr int MOST_TAPS = 1000;
    for (int taps = 0; taps < MOST_TAPS; ++taps) {
        Testing::Settle(player);
        if (Testing::LevelOutcome(displayLevel) != Testing::Outcome::Open) return;
        bool taken = false;
        for (const ElementPosition cell : CasualChoices()) {
            taken = Testing::TapCell(player, cell);
            std::printf("%d,%d %s\n", cell.x, cell.y, taken ? "taken" : "refused");
            if (taken) break;
        }
        if (!taken) return;
    }
}

std::string Lower(std::string_view word) {
    std::string lower(word);
    for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return lower;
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

    for (const Press& press : options->presses) {
        Testing::Settle(player);
        if (Testing::LevelOutcome(displayLevel) != Testing::Outcome::Open) break;
        if (const auto* tap = std::get_if<ElementPosition>(&press)) {
            const bool taken = Testing::TapCell(player, *tap);
            std::printf("%d,%d %s\n", tap->x, tap->y, taken ? "taken" : "refused");
        } else {
            const PUType type = std::get<PUType>(press);
            const bool used = PressPowerUp(player, type);
            std::printf("%s %s\n", Lower(EnumName(type)).c_str(), used ? "used" : "refused");
        }
    }
    if (options->playOn) PlayOn(player, displayLevel);
    Testing::Settle(player);
    const Testing::Outcome outcome = Testing::LevelOutcome(displayLevel);
    // A level that nothing can end any more is a fault of the game, not of the presses.
    if (outcome == Testing::Outcome::Open && !Testing::IsAnyoneLeft()) {
        std::puts("stuck");
        return 1;
    }
    std::printf("%s\n", Name(outcome));
    return 0;
} catch (const std::exception& failure) {
    std::fprintf(stderr, "%s\n", failure.what());
    return 1;
}

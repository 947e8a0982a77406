// Measures the real game on the real renderer, offscreen at 540 x 960: a frame of a full board, the same
// frame's logic alone, a level's load, the all-time ranking's opening and the memory over many levels.
// docs/performance.md gives the figures and the targets.

#include "framework/ui/pages/ui_page.h"
#include "gameplay/flow/game_controller.h"
#include "platform/desktop/offscreen_context.h"
#include "platform/render/gl_render_device.h"
#include "platform/render/picture.h"
#include "platform/scene/sprite.h"
#include "tests/player/board_player.h"
#include "tests/player/fixture_level.h"
#include "tests/support/allocations.h"
#include "tools/bench/resident_memory.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <chrono>

namespace {

using namespace Testing;
using Corvane::UIPage;

/// Time for the first bus to drive in and every passenger to stand still.
constexpr auto SETTLING_TIME = 4s;
constexpr int FRAMES_FOR_ALLOCATIONS = 60;
constexpr size_t LEVELS_FOR_MEMORY = 200;

/// One launch for the whole run, and the offscreen renderer that draws it when a benchmark asks.
struct Game {
    std::shared_ptr<Platform::OffscreenContext> context = std::make_shared<Platform::OffscreenContext>();
    std::shared_ptr<Platform::GlRenderDevice> renderer = std::make_shared<Platform::GlRenderDevice>(context);
    Player player;

    void Draw(bool drawn) { Services::Provide<RenderDevice>(drawn ? renderer : nullptr); }

    /// The full board with the in-game page over it, at rest.
    void ShowFullBoard() {
        PlayFixtureLevel(FullBoard(), 1);
        player.Wait(SETTLING_TIME);
    }

    /// Leaves a level as a player does.
    void ShowMenu() {
        if (!Corvane::GameController::IsGameActive()) return;
        player.Tap("Menu");
        player.Tap("Quit");
        player.Wait(2s);
    }
};

Game& TheGame() {
    static Game game;
    return game;
}

/// Times `work` alone, each iteration after `prepare`.
void TimeEach(benchmark::State& state, const std::function<void()>& prepare,
              const std::function<void()>& work) {
    for (auto _ : state) {
        prepare();
        const auto start = std::chrono::steady_clock::now();
        work();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

/// CPU time of every thread of the process, the rasteriser's included, in milliseconds. On a shared machine
/// it varies less than the time on the clock, which waits for cores.
double ProcessMilliseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto milliseconds = [](timeval time) {
        return double(time.tv_sec) * 1e3 + double(time.tv_usec) / 1e3;
    };
    return milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
}

/// Runs the benchmark's frames and tells what the last cost the renderer, and all threads' CPU per frame.
void RunDrawnFrames(benchmark::State& state, Game& game) {
    const double before = ProcessMilliseconds();
    for (auto _ : state) game.player.Frame();
    state.counters["cpuMsPerFrame"] = (ProcessMilliseconds() - before) / double(state.iterations());
    const Platform::RenderStatistics statistics = game.renderer->Statistics();
    state.counters["drawCalls"] = statistics.drawCalls;
    state.counters["triangles"] = double(statistics.triangles);
}

void CountFrameAllocations(benchmark::State& state, Player& player) {
    const size_t allocations = CountAllocations([&] { player.Frame(FRAMES_FOR_ALLOCATIONS); });
    state.counters["allocations"] = double(allocations) / FRAMES_FOR_ALLOCATIONS;
}

void FrameOfFullBoard(benchmark::State& state) {
    Game& game = TheGame();
    game.Draw(true);
    game.ShowFullBoard();
    RunDrawnFrames(state, game);
    CountFrameAllocations(state, game.player);
}

/// With `onlyInGamePage`, every page that is not shown is switched off, which tells what hidden pages cost.
void LogicOfFullBoard(benchmark::State& state, bool onlyInGamePage) {
    Game& game = TheGame();
    game.Draw(false);
    game.ShowFullBoard();
    std::vector<Ref<GameObject>> switchedOff;
    if (onlyInGamePage)
        for (UIPage* page : FindComponents<UIPage>())
            if (!page->IsPageDisplayed()) {
                page->Object().SetActive(false);
                switchedOff.emplace_back(&page->Object());
            }
    for (auto _ : state) game.player.Frame();
    CountFrameAllocations(state, game.player);
    for (const Ref<GameObject>& object : switchedOff) object->SetActive(true);
}

void LoadFullBoard(benchmark::State& state) {
    Game& game = TheGame();
    game.Draw(false);
    game.ShowFullBoard();
    LevelController::Instance()->database.levels = {FullBoard()};
    TimeEach(
        state, [&] { game.player.Frame(); },
        [&] {
            Corvane::GameController::ReplayLevel();
            game.player.Frame();
        });
}

/// From the menu's ranking page on its weekly board: the frame of the tap on the all-time board, and the
/// next, which draws its first rows. Drawn or not, as the argument says, which tells the logic's share.
void OpenAllTimeRanking(benchmark::State& state) {
    Game& game = TheGame();
    game.Draw(state.range(0));
    game.ShowMenu();
    game.player.Tap("Ranking tab");
    game.player.Wait(1s);
    TimeEach(
        state,
        [&] {
            game.player.Tap("WeeklyToggle");
            game.player.Wait(1s);
            const RectTransform& toggle = RectTransform::Of(*game.player.Find("AllTimeToggle"));
            game.player.Press(LocalPointToScreen(toggle, toggle.GetRect().Center()));
        },
        [&] {
            game.player.Release();
            game.player.Frame();
        });
    game.player.Tap("Home tab");
}

/// A frame of the ranking page on its all-time board at rest, over the menu, for the cost that its opening
/// adds to.
void FrameOfAllTimeRanking(benchmark::State& state) {
    Game& game = TheGame();
    game.Draw(true);
    game.ShowMenu();
    game.player.Tap("Ranking tab");
    game.player.Wait(1s);
    game.player.Tap("AllTimeToggle");
    game.player.Wait(3s);
    RunDrawnFrames(state, game);
    game.player.Tap("Home tab");
}

/// Plays the shipped levels in turn, each for half a drawn second, and tells the resident memory after the
/// first, after a round of them all and at the end. Flat means the last two differ by little: the first
/// round is when meshes, sprites and glyphs are first made.
void MemoryOverLevels(benchmark::State& state) {
    Game& game = TheGame();
    game.Draw(true);
    for (auto _ : state) {
        std::vector<LevelData> levels = LevelController::Instance()->database.levels;
        for (size_t i = 0; i < LEVELS_FOR_MEMORY; ++i) {
            StartLevel(game.player, levels[i % levels.size()], false);
            game.player.Wait(0.5s);
            if (i == 0) state.counters["residentAtFirstMB"] = ResidentMegabytes();
            if (i + 1 == levels.size()) state.counters["residentAfterRoundMB"] = ResidentMegabytes();
        }
        state.counters["residentAtEndMB"] = ResidentMegabytes();
        LevelController::Instance()->database.levels = std::move(levels);
    }
}

/// The loading screen's backdrop, the largest picture of the first frame, at the scale of a window that fills
/// a display of 1080 x 1920, in as many bands as the benchmark's argument.
void RasteriseBackdrop(benchmark::State& state) {
    TheGame();
    const Sprite& backdrop = *Sprite::Load("branding/loading");
    for (auto _ : state)
        benchmark::DoNotOptimize(
            Picture::Rasterise(backdrop, float(state.range(1)) / 100, int(state.range(0))));
}

} // namespace

BENCHMARK(RasteriseBackdrop)
    ->Name("Rasterise/LoadingBackdrop")
    ->Args({1, 75})
    ->Args({4, 75})
    ->Args({15, 75})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);
// The passengers' poses change over time, and a frame's cost with them, so each of these covers the same
// span of the game from the level's start.
BENCHMARK(FrameOfFullBoard)->Name("Frame/FullBoard")->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LogicOfFullBoard, AllPages, false)
    ->Name("Logic/FullBoard")
    ->Iterations(3600)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LogicOfFullBoard, InGamePageOnly, true)
    ->Name("Logic/FullBoardInGamePageOnly")
    ->Iterations(3600)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(LoadFullBoard)->Name("LoadLevel/FullBoard")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(OpenAllTimeRanking)
    ->Name("Open/AllTimeRanking")
    ->ArgName("drawn")
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(FrameOfAllTimeRanking)
    ->Name("Frame/AllTimeRanking")
    ->Iterations(120)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(MemoryOverLevels)->Name("Memory/200Levels")->Iterations(1)->Unit(benchmark::kSecond);

int main(int argc, char** argv) try {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    // The figures are the rasteriser's as much as the game's: the report names it.
    TheGame();
    benchmark::AddCustomContext("renderer", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    benchmark::AddCustomContext("version", reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The player reports a missed tap or a logged error as a test failure, even outside a test.
    return testing::UnitTest::GetInstance()->Failed() ? 1 : 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "stavoro_bench: {}\n", error.what());
    return 1;
}

/*
 * Runs the application frame by frame on back ends that the test controls, moving the manual clock
 * by frameTime before each frame. Input is queued in the window and a frame is run at once to
 * handle it. A relaunch destroys the application and builds another over the same back ends.
 */
#include "tests/support/stage.h"

#include "platform/core/random.h"
#include "platform/core/resources.h"

#include <thread>

namespace Testing {

using enum WindowEvent::Type;

Stage::Stage() {
    // Launch calls the virtual Start, which from this constructor reaches Stage's own version. A
    // derived class with its own Start passes NotLaunched and calls Launch itself.
    Launch();
}

Stage::~Stage() = default;

void Stage::Launch() {
    // The window outlives a launch, so events left from the last run would reach the new one.
    window->events.clear();
    application = std::make_unique<Application>();
    Services::Provide<Folders>(std::make_shared<Folders>(Folders{STAVORO_DATA_FOLDER, folder.Path()}));
    Services::Provide<Clock>(clock);
    Services::Provide<Window>(window);
    Services::Provide<Device>(device);
    Services::Provide<VibratorBridge>(vibrator);
    Services::Provide<AudioDevice>(audio);
    // A pause from the last run would otherwise carry over too.
    audio->SetPaused(false);
    // Each launch gets its own seed, yet the same one in every run of the test.
    Random() = RandomGenerator(seed++);
    Start(*application);
}

void Stage::Shutdown() {
    application.reset();
}

void Stage::Frame(int count) {
    for (int i = 0; i < count; ++i) {
        BeforeFrame();
        clock->Advance(frameTime.count());
        application->Frame();
    }
}

void Stage::Wait(Seconds duration) {
    // The small margin keeps a rounding error from adding a frame: 0.3 s at 60 frames per second
    // is 18 frames, and 0.31 s is 19.
    Frame(static_cast<int>(std::ceil(duration / frameTime - 1e-6)));
}

bool Stage::WaitUntil(const std::function<bool()>& condition, Seconds limit) {
    for (Seconds waited = 0s; !condition(); waited += frameTime) {
        if (waited >= limit) return false;
        Frame();
    }
    return true;
}

bool Stage::WaitForWorker(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Frame();
    }
    return true;
}

void Stage::Send(WindowEvent event) {
    window->events.push_back(std::move(event));
    Frame();
}

void Stage::Press(Vector2 point) {
    // The point is kept because Release sends its event there.
    Send({PointerDown, pointer = point});
}

void Stage::MovePointer(Vector2 point) {
    Send({PointerMove, pointer = point});
}

void Stage::Release() {
    Send({PointerUp, pointer});
}

void Stage::TapAt(Vector2 point) {
    Press(point);
    Release();
}

void Stage::Drag(Vector2 from, Vector2 to, Seconds duration) {
    Press(from);
    // At least one step, so that a drag of no duration still arrives at `to`.
    const int steps = std::max(1, RoundToInt(duration / frameTime));
    for (int step = 1; step <= steps; ++step) MovePointer(Lerp(from, to, float(step) / float(steps)));
    Release();
}

void Stage::PauseFor(Seconds duration) {
    Send({Paused});
    clock->Advance(duration.count());
    Send({Resumed});
}

void Stage::RelaunchAfter(Seconds duration) {
    application->Quit();
    Shutdown();
    clock->Advance(duration.count());
    Launch();
}

void Stage::CrashAndRelaunch() {
    Shutdown();
    Launch();
}

} // namespace Testing

#pragma once

#include "platform/application.h"
#include "platform/scene/game_object.h"
#include "tests/support/recording_vibrator.h"
#include "tests/support/test_audio_device.h"
#include "tests/support/test_back_ends.h"

#include <chrono>
#include <functional>
#include <memory>

namespace Testing {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;

/// A running application on test back ends: a manual clock, a window of 540 x 960, the shipped data and a
/// temporary persistent folder. The back ends and the folder outlive a relaunch; nothing else does.
class Stage {
public:
    LogRecorder log;
    TemporaryFolder folder;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<TestWindow> window = std::make_shared<TestWindow>();
    std::shared_ptr<TestDevice> device = std::make_shared<TestDevice>();
    std::shared_ptr<TestAudioDevice> audio = std::make_shared<TestAudioDevice>(clock);
    std::shared_ptr<RecordingVibrator> vibrator = std::make_shared<RecordingVibrator>();
    uint64_t seed = 1;
    Seconds frameTime{1.0 / 60};

    /// Launches with no scene, for tests that build their own objects.
    Stage();
    virtual ~Stage();

    void Frame(int count = 1);
    void Wait(Seconds duration);

    /// Runs frames until the condition holds; false if it still does not after `limit`.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, Seconds limit = 20s);
    /// The same for work that a thread of its own does in real time, such as decoding a video: between frames
    /// it also gives that thread a millisecond, and gives up after `limit` of real time, however busy the
    /// machine.
    [[nodiscard]] bool WaitForWorker(const std::function<bool()>& condition,
                                     std::chrono::milliseconds limit = std::chrono::seconds(20));

    /// Each sends its event and runs one frame. Points are screen pixels from the bottom left.
    void Send(WindowEvent event);
    void Press(Vector2 point);
    void MovePointer(Vector2 point);
    void Release();

    void TapAt(Vector2 point);
    void Drag(Vector2 from, Vector2 to, Seconds duration = 0.3s);

    /// Sends the game to the background and brings it back.
    void PauseFor(Seconds duration);

    /// Quits as a player would, lets time pass and launches again.
    void RelaunchAfter(Seconds duration = 0s);

    /// Launches again with no warning to the game: only what had reached the disk is left.
    void CrashAndRelaunch();

protected:
    struct NotLaunched {};
    explicit Stage(NotLaunched) {}

    void Launch();
    void Shutdown();

    /// Runs at each launch, once the basic services are provided.
    virtual void Start(Application& application) { application.Start(); }

    /// Runs before each frame, and may run frames of its own.
    virtual void BeforeFrame() {}

private:
    std::unique_ptr<Application> application;
    Vector2 pointer;
};

} // namespace Testing

/*
 * Plays haptics on a recording vibrator and compares the exact calls it receives, across system
 * levels, the on/off switch and device faults. Start has to follow every relaunch, because the
 * plain Stage does not set up haptics itself. It opens the save before Haptic, whose switch is
 * remembered there.
 */
#include "framework/haptics/haptic.h"

#include "framework/save/save_controller.h"
#include "tests/support/recording_vibrator.h"
#include "tests/support/stage.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using namespace Corvane;
using testing::ElementsAre;
using testing::IsEmpty;

class Haptics : public testing::Test {
protected:
    static void Start() {
        SaveController::Init(0);
        Haptic::Init();
    }

    static void PlayEverything() {
        for (const HapticData strength : {Haptic::HAPTIC_LIGHT, Haptic::HAPTIC_MEDIUM, Haptic::HAPTIC_HARD})
            Haptic::Play(strength);
        // Neither this nor the unknown name below reaches the vibrator, so five kinds of request
        // leave four calls.
        Haptic::Play(0, 1);
        Haptic::Play(Haptic::PATTERN_LIGHT);
        Haptic::Play("unknown");
    }

    Stage stage;
    RecordingVibrator& vibrator = *stage.vibrator;
};

TEST_F(Haptics, NewerSystemsGetAmplitudes) {
    vibrator.apiLevel = 26;
    Start();
    PlayEverything();
    // Strengths become amplitudes on a scale up to 255, so 102 is 0.4 and 153 is 0.6. The final -1
    // means no repeat.
    EXPECT_THAT(vibrator.calls,
                ElementsAre("oneShot 50 1", "oneShot 80 102", "oneShot 120 153", "waveform [300] [255] -1"));
}

TEST_F(Haptics, OlderSystemsGetDurationsAlone) {
    // Amplitudes came to Android with API level 26; one level below, only the durations are passed
    // on.
    vibrator.apiLevel = 25;
    Start();
    PlayEverything();
    EXPECT_THAT(vibrator.calls, ElementsAre("vibrate 50", "vibrate 80", "vibrate 120", "vibrate [300] -1"));
}

TEST_F(Haptics, GapsBecomePausesAndTheFirstPatternOfANameStays) {
    Start();
    Haptic::RegisterPattern(
        {"knock",
         {{.Intensity = 7, .Duration = 0.1f}, {.Intensity = 0.5f, .StartTime = 0.3f, .Duration = 0.2f}}});
    Haptic::RegisterPattern({"knock", {{.Duration = 1}}});
    Haptic::Play("knock");
    // Intensity 7 is cut to full strength, 255. The pause lasts from 0.1 to 0.3 seconds, 200 ms at
    // amplitude 0, and 0.5 rounds up to 128.
    EXPECT_THAT(vibrator.calls, ElementsAre("waveform [100, 200, 200] [255, 0, 128] -1"));
}

TEST_F(Haptics, SwitchedOffTheyStayOffAfterARelaunch) {
    Start();
    std::vector<bool> states;
    Haptic::StateChanged().Add([&](bool active) { states.push_back(active); });
    Haptic::SetActive(false);
    PlayEverything();
    stage.RelaunchAfter();
    Start();
    PlayEverything();
    EXPECT_THAT(states, ElementsAre(false));
    EXPECT_THAT(vibrator.calls, IsEmpty());
}

TEST_F(Haptics, TheGameGoesOnWithAMissingOrBrokenVibrator) {
    vibrator.isPresent = false;
    Start();
    PlayEverything();
    EXPECT_THAT(vibrator.calls, IsEmpty());

    vibrator.isPresent = true;
    stage.RelaunchAfter();
    Start();
    // Set after Start, so setting up succeeds and each failure comes from playing.
    vibrator.isBroken = true;
    PlayEverything();
    EXPECT_EQ(stage.log.TakeErrors("[Haptic]: Failed to play haptic!"), 3);
    EXPECT_EQ(stage.log.TakeErrors("[Haptic]: Failed to play pattern with ID: light!"), 1);

    stage.RelaunchAfter();
    Start();
    PlayEverything();
    EXPECT_EQ(stage.log.TakeErrors("[Haptic]: Failed to Initialize haptic module!"), 1);
    // Three strengths, one pattern and the failed set-up make five. Playing after a failed set-up
    // does not touch the vibrator again.
    EXPECT_EQ(stage.log.TakeErrors("the vibrator is broken"), 5);
}

} // namespace
} // namespace Testing

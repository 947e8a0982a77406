/*
 * Plays vibrations through a RumbleBridge into a virtual SDL controller and compares the motor
 * powers it receives. The bridge steps through a waveform on its own thread, so the callback
 * records a percentage and then releases a semaphore that the test waits on.
 */
#include "platform/desktop/rumble_bridge.h"

#include <SDL2/SDL.h>
#include <gmock/gmock.h>

#include <semaphore>

namespace Testing {
namespace {

using namespace Platform;

/// A plugged-in controller that notes each power its motor is set to.
class VirtualController {
public:
    std::vector<int> percentages;
    std::counting_semaphore<> changed{0};

    VirtualController() {
        SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
        // SDL hands userdata back to Rumble as self, so this object must stay in place while it is
        // attached.
        const SDL_VirtualJoystickDesc description{.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION,
                                                  .type = SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                                  .naxes = SDL_CONTROLLER_AXIS_MAX,
                                                  .nbuttons = SDL_CONTROLLER_BUTTON_MAX,
                                                  .userdata = this,
                                                  .Rumble = Rumble};
        index = SDL_JoystickAttachVirtualEx(&description);
    }
    ~VirtualController() {
        SDL_JoystickDetachVirtual(index);
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }

    bool IsTheOnlyOne() const { return SDL_NumJoysticks() == 1; }

private:
    static int Rumble(void* self, Uint16 power, Uint16) {
        // The entry is added before the release, so whoever is woken finds it there. The division
        // cuts fractions off.
        static_cast<VirtualController*>(self)->percentages.push_back(power * 100 / UINT16_MAX);
        static_cast<VirtualController*>(self)->changed.release();
        return 0;
    }

    int index = 0;
};

TEST(RumbleThread, StepsThroughAWaveformUntilANewVibrationReplacesIt) {
    // Declared before the bridge, the controller outlives it.
    VirtualController controller;
    if (!controller.IsTheOnlyOne()) GTEST_SKIP() << "A real controller is plugged in";
    RumbleBridge bridge;
    ASSERT_TRUE(bridge.Connect());

    // The third step lasts a minute, so the one-shot arrives during it and the final 255 is never
    // played. Powers are not proportional: 128 arrives as 60 percent and 1 as 20, while 0 stays 0.
    bridge.VibrateWaveform({1, 1, 60'000, 1}, {255, 0, 128, 255}, VibratorBridge::NO_REPEAT);
    for (int step = 0; step < 3; ++step)
        ASSERT_TRUE(controller.changed.try_acquire_for(std::chrono::seconds(10)));
    bridge.VibrateOneShot(50, 1);
    EXPECT_THAT(controller.percentages, testing::ElementsAre(100, 0, 60, 20));
}

} // namespace
} // namespace Testing

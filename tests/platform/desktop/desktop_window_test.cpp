#include "platform/desktop/desktop_device.h"
#include "platform/desktop/sdl_window.h"

#include <SDL2/SDL.h>
#include <gmock/gmock.h>

#include <csignal>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace Testing {
namespace {

using namespace Platform;

/// Opens a window in a child process that sees only `environment`, and exits 1 with the reason if it cannot.
[[noreturn]] void OpenWindowWith(std::initializer_list<std::pair<const char*, const char*>> environment) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(name);
    for (const auto& [name, value] : environment) setenv(name, value, 1);
    try {
        const SdlWindow window("Window test");
    } catch (const GraphicsError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        std::_Exit(1);
    }
    std::_Exit(0);
}

TEST(DesktopWindowDeathTest, WithoutADisplayOrOpenGlEs3ItSaysWhichIsMissing) {
    // The video drivers are chosen once per process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(OpenWindowWith({}), testing::ExitedWithCode(1), "no display");
    EXPECT_EXIT(OpenWindowWith({{"SDL_VIDEODRIVER", "offscreen"}, {"MESA_GLES_VERSION_OVERRIDE", "2.0"}}),
                testing::ExitedWithCode(1), "OpenGL ES 3 is needed");
    EXPECT_EXIT(OpenWindowWith({{"SDL_VIDEODRIVER", "offscreen"}}), testing::ExitedWithCode(0), "");
}

/// Opens a window with no screen behind it, and has it translate what the system reports. Exits with the
/// number of translations that went wrong, each described on the error stream.
[[noreturn]] void TranslateSystemEvents() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SdlWindow window("Window test");
    while (window.NextEvent()) {
    }
    int faults = 0;
    const auto expect = [&](const char* what, bool holds) {
        if (holds) return;
        std::fprintf(stderr, "%s\n", what);
        ++faults;
    };
    // An event that arrives while the queue is being read waits for the next frame's reading.
    const auto next = [&window] {
        std::optional<WindowEvent> event = window.NextEvent();
        return event ? event : window.NextEvent();
    };

    const Vector2Int size = window.Size();
    expect("The window is a portrait of 9 by 16", size.x * 16 == size.y * 9 && size.x > 0);

    const auto push = [](SDL_Event event) { SDL_PushEvent(&event); };
    push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .state = SDL_PRESSED}});
    push({.button = {.type = SDL_MOUSEBUTTONDOWN,
                     .button = SDL_BUTTON_LEFT,
                     .state = SDL_PRESSED,
                     .x = 10,
                     .y = 20}});
    const auto press = next();
    expect("Only the left button presses", press && press->type == WindowEvent::Type::PointerDown);
    expect("A press is placed from the bottom left, at the middle of its pixel",
           press && press->position == Vector2(10.5f, float(size.y) - 20.5f));

    for (const auto& [change, type] : {std::pair{SDL_WINDOWEVENT_FOCUS_LOST, WindowEvent::Type::FocusLost},
                                       std::pair{SDL_WINDOWEVENT_MINIMIZED, WindowEvent::Type::Paused},
                                       std::pair{SDL_WINDOWEVENT_RESTORED, WindowEvent::Type::Resumed}}) {
        push({.window = {.type = SDL_WINDOWEVENT, .event = Uint8(change)}});
        const auto event = next();
        expect("A change of the window is told as focus, pause or resumption", event && event->type == type);
    }

    raise(SIGTERM);
    const auto quit = next();
    expect("SIGTERM asks the game to quit", quit && quit->type == WindowEvent::Type::Quit);
    std::_Exit(faults);
}

TEST(DesktopWindowDeathTest, TranslatesPressesChangesOfTheWindowAndSigterm) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(TranslateSystemEvents(), testing::ExitedWithCode(0), "");
}

TEST(DesktopDevice, NamesItsModelAndKeepsOneIdentifier) {
    const DesktopDevice device;
    EXPECT_FALSE(device.Model().empty());
    EXPECT_THAT(device.UniqueIdentifier(), testing::MatchesRegex("[0-9a-f]{16}"));
    EXPECT_EQ(DesktopDevice().UniqueIdentifier(), device.UniqueIdentifier());
}

} // namespace
} // namespace Testing

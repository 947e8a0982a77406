#include "platform/desktop/desktop_device.h"
#include "platform/desktop/sdl_window.h"

#include <gmock/gmock.h>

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

TEST(DesktopDevice, NamesItsModelAndKeepsOneIdentifier) {
    const DesktopDevice device;
    EXPECT_FALSE(device.Model().empty());
    EXPECT_THAT(device.UniqueIdentifier(), testing::MatchesRegex("[0-9a-f]{16}"));
    EXPECT_EQ(DesktopDevice().UniqueIdentifier(), device.UniqueIdentifier());
}

} // namespace
} // namespace Testing

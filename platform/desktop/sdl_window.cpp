/*
 * Opens a 9:16 window with an OpenGL ES 3 context and turns SDL's event queue into window events.
 * NextEvent pulls raw events through Translate, which drops what it has no use for; window changes
 * also update the minimised flag and the drawable size, which pointer positions are scaled by.
 * Present swaps the frame, then sleeps to hold the frame rate.
 */
#include "platform/desktop/sdl_window.h"

#include "platform/render/picture.h"
#include "platform/scene/sprite.h"

#include <SDL.h>

#include <thread>

namespace Platform {
namespace {

using enum WindowEvent::Type;

constexpr Vector2Int ASPECT{9, 16};
constexpr int TALLEST_AT_START = 1440;
constexpr int ROOM_FOR_TITLE_BAR = 64;
constexpr int ICON_SIZE = 128;
constexpr int FALLBACK_FRAME_RATE = 60;
constexpr float FALLBACK_DPI = 96;

/// Bounds how long a signal can go unnoticed while minimised.
constexpr int MINIMISED_WAIT_MS = 250;

// SDL keeps just its latest error, so call this before any other SDL call can replace the reason.
[[noreturn]] void Fail(const std::string& problem) {
    throw GraphicsError(problem + " (" + SDL_GetError() + ")");
}

/// With no display SDL falls back on drivers that show nothing, which is right only when one was asked for.
bool HasDisplay() {
    // Needs the video subsystem running: before that SDL has no current driver and returns null,
    // which a string_view cannot be made from.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) || (driver != "offscreen" && driver != "dummy");
}

// Works in whole steps of 9 by 16. A usable area of 1920 by 1040 leaves a height of 976, so 61
// steps (the width would allow 213) and a window of 549 by 976. On a small display the minimum
// size wins, even if it does not fit.
Vector2Int SizeToFitDisplay() {
    // These values stand if SDL cannot tell the bounds.
    SDL_Rect usable{.w = TALLEST_AT_START, .h = TALLEST_AT_START};
    SDL_GetDisplayUsableBounds(0, &usable);
    const int height = std::min(usable.h - ROOM_FOR_TITLE_BAR, TALLEST_AT_START);
    return glm::max(ASPECT * std::min(height / ASPECT.y, usable.w / ASPECT.x), SdlWindow::SMALLEST_SIZE);
}

EditKey EditKeyOf(SDL_Keycode key) {
    switch (key) {
    case SDLK_BACKSPACE: return EditKey::Backspace;
    case SDLK_DELETE: return EditKey::Delete;
    case SDLK_LEFT: return EditKey::Left;
    case SDLK_RIGHT: return EditKey::Right;
    case SDLK_HOME: return EditKey::Home;
    case SDLK_END: return EditKey::End;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return EditKey::Enter;
    case SDLK_ESCAPE: return EditKey::Escape;
    // Translate drops these keys; typed characters arrive as text events instead.
    default: return EditKey::None;
    }
}

} // namespace

SdlWindow::SdlWindow(const std::string& title) {
    try {
        Open(title);
    } catch (const GraphicsError&) {
        // The destructor does not run for an object whose constructor throws, so what Open had
        // already made is released here.
        Close();
        throw;
    }
}

SdlWindow::~SdlWindow() {
    Close();
}

void SdlWindow::Open(const std::string& title) {
    // Fingers then arrive as mouse events too, which is why Translate handles the mouse alone.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    // The click that brings the window to the front also counts as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
    if (!HasDisplay())
        throw GraphicsError("There is no display to open a window on: start it from a desktop");

    // The attributes must be set before the window is created, as its pixel format is chosen from
    // them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // The window itself needs no depth: a camera that sees solid meshes draws into a scene buffer
    // first.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const Vector2Int wanted = SizeToFitDisplay();
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, wanted.x,
                              wanted.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window) context = SDL_GL_CreateContext(window);
    // The context also stays null when there is no window, so one check covers both failures.
    if (!context) Fail("OpenGL ES 3 is needed, and the graphics driver does not offer it");

    SDL_SetWindowMinimumSize(window, SMALLEST_SIZE.x, SMALLEST_SIZE.y);
    // The window was asked for in points and may have been given another size, so the pixels are
    // read back.
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    SDL_GL_SetSwapInterval(1);
    // SDL may start with text input on; it stays off until SetTextInput asks for it.
    SDL_StopTextInput();
}

// Copes with a window that opened only halfway. The context goes before the window that it draws
// on.
void SdlWindow::Close() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::SetIcon(const Sprite& icon) {
    // The scale makes the picture 128 pixels wide: a sprite 64 wide is drawn at 2.
    const Picture picture = Picture::Rasterise(icon, ICON_SIZE / icon.size.x);
    // The picture's rows run from the bottom up, while SDL wants the top row first.
    std::vector<Picture::Pixel> topDown;
    for (int y = picture.size.y - 1; y >= 0; --y)
        std::copy_n(&picture.At(0, y), picture.size.x, std::back_inserter(topDown));
    // The surface borrows these pixels, so topDown must outlive it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        topDown.data(), picture.size.x, picture.size.y, 32, picture.size.x * int(sizeof(Picture::Pixel)),
        SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

std::optional<WindowEvent> SdlWindow::NextEvent() {
    SDL_Event event;
    // Ignored events are skipped here, so an empty result means that the queue ran dry or, while
    // minimised, that a wait timed out.
    while (isMinimised ? SDL_WaitEventTimeout(&event, MINIMISED_WAIT_MS) : SDL_PollEvent(&event))
        if (auto translated = Translate(event)) return translated;
    return std::nullopt;
}

std::optional<WindowEvent> SdlWindow::Translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: return WindowEvent{Quit};
    case SDL_WINDOWEVENT: return TranslateWindowChange(event.window.event);
    case SDL_MOUSEMOTION: return WindowEvent{PointerMove, PixelAt(event.motion.x, event.motion.y)};
    // The scroll amounts travel in the field that holds a position for pointer events.
    case SDL_MOUSEWHEEL: return WindowEvent{Wheel, {event.wheel.preciseX, event.wheel.preciseY}};
    case SDL_TEXTINPUT: return WindowEvent{.type = Text, .text = event.text.text};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
        return WindowEvent{event.button.state == SDL_PRESSED ? PointerDown : PointerUp,
                           PixelAt(event.button.x, event.button.y)};
    // Repeats of a held key pass as well, so holding Backspace goes on sending it.
    case SDL_KEYDOWN:
        if (const EditKey key = EditKeyOf(event.key.keysym.sym); key != EditKey::None)
            return WindowEvent{.type = Key, .key = key};
        return std::nullopt;
    default: return std::nullopt;
    }
}

std::optional<WindowEvent> SdlWindow::TranslateWindowChange(int change) {
    switch (change) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: return WindowEvent{FocusGained};
    case SDL_WINDOWEVENT_FOCUS_LOST: return WindowEvent{FocusLost};
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: isMinimised = true; return WindowEvent{Paused};
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: isMinimised = false; return WindowEvent{Resumed};
    // Other changes, resizing among them, read the drawable size again.
    default: SDL_GL_GetDrawableSize(window, &size.x, &size.y); return std::nullopt;
    }
}

Vector2 SdlWindow::PixelAt(int x, int y) const {
    // On a dense display the window is measured in points, which are larger than its pixels.
    Vector2Int points;
    SDL_GetWindowSize(window, &points.x, &points.y);
    // Flips Y to count from the bottom and aims at the middle of the point. With 450 by 800 points
    // and 900 by 1600 pixels, the top left point (0, 0) becomes (0.5, 799.5) and then (1, 1599).
    return Vector2(float(x) + 0.5f, float(points.y - y) - 0.5f) * Vector2(size) / Vector2(points);
}

float SdlWindow::Dpi() const {
    float dpi = 0;
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &dpi, nullptr, nullptr);
    return dpi > 0 ? dpi : FALLBACK_DPI;
}

RefreshRate SdlWindow::GetRefreshRate() const {
    SDL_DisplayMode mode{};
    // A rate of 0 means that SDL does not know it; the fallback then also keeps Present from
    // dividing by zero.
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
    return {unsigned(mode.refresh_rate > 0 ? mode.refresh_rate : FALLBACK_FRAME_RATE), 1};
}

void SdlWindow::SetSleepTimeout(int seconds) {
    // Any other value, whatever its number of seconds, hands the decision back to the system.
    seconds == NEVER_SLEEP ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void SdlWindow::SetTextInput(bool active) {
    active ? SDL_StartTextInput() : SDL_StopTextInput();
}

void SdlWindow::Present() {
    using namespace std::chrono;
    SDL_GL_SwapWindow(window);

    // Not every driver waits for the display, so the rate is also kept here. A late frame earns no credit.
    const int rate = targetFrameRate > 0 ? targetFrameRate : int(GetRefreshRate().numerator);
    // At 60 frames a second the end moves on by about 16.7 ms. An early frame sleeps until then; a
    // late one restarts the schedule from now, so no burst of short frames follows. The first
    // frame never sleeps, since frameEnd starts at the clock's epoch.
    frameEnd = std::max(frameEnd + nanoseconds(1s) / rate, steady_clock::now());
    std::this_thread::sleep_until(frameEnd);
}

} // namespace Platform

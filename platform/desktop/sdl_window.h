#pragma once

#include "platform/render/gl_context.h"
#include "platform/services/window.h"

#include <chrono>

struct SDL_Window;
union SDL_Event;

namespace Platform {

struct Sprite;

/// A portrait window that stands in for a phone's screen. The mouse or the first finger is the pointer,
/// minimising is pausing, and closing it, SIGTERM and SIGINT all ask the game to quit.
class SdlWindow final : public Window, public GlContext {
public:
    /// It is kept at least this large. The banner's strip has a size in pixels, and from here up the pages
    /// keep their controls apart beside it.
    static constexpr Vector2Int SMALLEST_SIZE{432, 768};

    /// Throws a `GraphicsError` when there is no display or no OpenGL ES 3.
    explicit SdlWindow(const std::string& title);
    ~SdlWindow() override;

    void SetIcon(const Sprite& icon);

    /// While minimised it waits a while for one, which is what lets the paused game sleep.
    std::optional<WindowEvent> NextEvent() override;

    Vector2Int Size() const override { return size; }
    Rect SafeArea() const override { return Rect::FromCorners({}, size); }
    float Dpi() const override;
    RefreshRate GetRefreshRate() const override;
    void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate = framesPerSecond; }
    void SetSleepTimeout(int seconds) override;
    void SetTextInput(bool active) override;

    /// Shows the frame, and waits out what is left of its time.
    void Present() override;

private:
    void Open(const std::string& title);
    void Close();
    std::optional<WindowEvent> Translate(const SDL_Event& event);
    std::optional<WindowEvent> TranslateWindowChange(int change);
    Vector2 PixelAt(int x, int y) const;

    SDL_Window* window = nullptr;
    void* context = nullptr;
    Vector2Int size; ///< Changes only while events are read, so a frame sees one size.
    int targetFrameRate = 0;
    bool isMinimised = false;
    std::chrono::steady_clock::time_point frameEnd;
};

} // namespace Platform

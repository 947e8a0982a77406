#pragma once

#include "platform/core/math.h"

#include <optional>
#include <string>

namespace Platform {

enum class EditKey { None, Backspace, Delete, Left, Right, Home, End, Enter, Escape };

struct WindowEvent {
    enum class Type {
        PointerDown,
        PointerUp,
        PointerMove,
        Wheel,
        Text,
        Key,
        FocusLost,
        FocusGained,
        Paused,
        Resumed,
        Quit,
    };

    Type type = Type::PointerMove;
    Vector2 position; ///< Pixels from the bottom left; for `Wheel`, the notches turned.
    std::string text; ///< UTF-8.
    EditKey key = EditKey::None;
};

struct RefreshRate {
    unsigned numerator = 0;
    unsigned denominator = 0;
};

/// The screen that the game fills, and where its input comes from.
class Window {
public:
    static constexpr int NEVER_SLEEP = -1;

    virtual ~Window() = default;

    virtual std::optional<WindowEvent> NextEvent() = 0;

    /// In pixels.
    virtual Vector2Int Size() const = 0;
    virtual Rect SafeArea() const = 0;
    virtual float Dpi() const = 0;
    virtual RefreshRate GetRefreshRate() const = 0;

    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
    virtual void SetSleepTimeout(int seconds) = 0;

    /// Raises or lowers the keyboard; `Text` events come only while it is up.
    virtual void SetTextInput(bool active) = 0;

    float Aspect() const { return float(Size().x) / float(std::max(Size().y, 1)); }
};

/// The window of this launch.
Window& Screen();

} // namespace Platform

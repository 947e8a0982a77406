#pragma once

#include "platform/core/launch.h"
#include "platform/scene/draw_list.h"
#include "platform/scene/scene_manager.h"

#include <vector>

namespace Platform {

/// One launch of a game: make it, provide the services, `Start`, then call `Frame` until `HasQuit`.
/// Destroying it without a quit is like a crash to the game: no focus or quit callback runs.
class Application {
public:
    Application() = default;
    ~Application();

    /// Loads the first scene. It and `Frame` throw a `DataError` when a scene's data is at fault.
    void Start(std::vector<Scene> scenes = {});

    /// While paused it only listens to the window.
    void Frame();

    /// A loss of focus, then the quit callbacks; returns when the workers have finished their writes.
    void Quit();

    bool IsPaused() const { return isPaused; }
    bool HasQuit() const { return hasQuit; }

private:
    void ReadWindow();
    void SetFocus(bool focused);
    void SetPaused(bool paused);
    void Draw();

    Launch launch;
    DrawList drawList;
    bool hasFocus = true;
    bool isPaused = false;
    bool hasQuit = false;
};

} // namespace Platform

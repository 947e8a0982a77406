#pragma once

#include "platform/core/event.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Platform {

struct Scene {
    std::string name;

    /// Creates the scene's objects, which all wake together when it returns.
    std::function<void()> build;
};

/// A scene load in progress. While activation is forbidden it stops at `HELD_PROGRESS`.
struct AsyncOperation {
    static constexpr float HELD_PROGRESS = 0.9f;

    bool allowSceneActivation = true;
    float progress = 0;
    bool isDone = false;
};

/// The game's scenes, by build index. Loading one destroys every object that is not kept across loads.
class SceneManager {
public:
    static int SceneCount();
    static int ActiveSceneIndex();

    /// The scene replaces the current one at the start of a later frame.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

    /// Raised with the scene's name once its objects are created, before they start.
    static Event<const std::string&>& SceneLoaded();

private:
    friend class Application;

    static void Start(std::vector<Scene> scenes);
    static void AdvanceLoading();
};

} // namespace Platform

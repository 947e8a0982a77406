#pragma once

#include "platform/scene/scene_manager.h"

#include <vector>

namespace Scenes {

/// The services, the loading screen and the message canvas. All of it is kept when the game scene loads.
void BuildFirstScene();

/// Where the whole game is played; it lasts until the app ends.
void BuildGameScene();

/// In build order.
inline std::vector<Platform::Scene> All() {
    return {{"Init", BuildFirstScene}, {"Game", BuildGameScene}};
}

} // namespace Scenes

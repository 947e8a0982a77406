#pragma once

#include "framework/startup/init_module.h"
#include "platform/scene/game_object.h"

namespace Corvane {

/// The game's entry point, in the first scene. When created it runs the start-up modules, and when started
/// it hands over to `GameLoading`; each happens once in a launch, however many initializers there are.
class Initializer final : public Component {
public:
    ProjectInitSettings initSettings;

    /// The start-up object, which outlives scene loads and carries the services' own objects. Null before
    /// an initializer has been created.
    static GameObject* InitializerObject();
    static Transform* InitializerTransform();

    static const ProjectInitSettings& InitSettings();
    static bool IsInititalized();
    static bool IsStartInitialized();

    /// Whether the settings hold a module of exactly this type.
    static bool IsModuleInitialized(const std::type_info& moduleType);

    /// Runs the loading tasks and then, with `loadingScene`, loads the next scene.
    void Init(bool loadingScene);

    void WhenCreated() override;
    void WhenStarted() override { Init(true); }
};

} // namespace Corvane

/*
 * Keeps one record per launch of the start-up object, its settings and whether loading has begun,
 * and answers the static queries from it. The first initializer to be created fills the record and
 * runs the modules. The first call of `Init` then hands over to `GameLoading`.
 */
#include "framework/startup/initializer.h"

#include "framework/startup/game_loading.h"
#include "platform/core/launch.h"

namespace Corvane {
namespace {

struct InitializerState {
    Ref<GameObject> object;
    ProjectInitSettings initSettings;
    bool isStartInitialized = false;
};

InitializerState& State() {
    return Launch::State<InitializerState>();
}

} // namespace

GameObject* Initializer::InitializerObject() {
    return State().object;
}

Transform* Initializer::InitializerTransform() {
    return State().object ? &State().object->GetTransform() : nullptr;
}

const ProjectInitSettings& Initializer::InitSettings() {
    return State().initSettings;
}

bool Initializer::IsInititalized() {
    return InitializerObject() != nullptr;
}

bool Initializer::IsStartInitialized() {
    return State().isStartInitialized;
}

bool Initializer::IsModuleInitialized(const std::type_info& moduleType) {
    for (const auto& entry : InitSettings().modules)
        if (const InitModule* module = entry.get(); module && typeid(*module) == moduleType) return true;
    return false;
}

void Initializer::Init(bool loadingScene) {
    // The flag is set before the loading starts, so a call made during the loading also returns
    // here. The first caller's `loadingScene` is the one that counts.
    if (std::exchange(State().isStartInitialized, true)) return;
    if (loadingScene)
        GameLoading::LoadGameScene();
    else
        GameLoading::SimpleLoad();
}

void Initializer::WhenCreated() {
    if (IsInititalized()) return;
    // The record is filled before the modules run, because a module may ask for it:
    // `InitializerInitModule` parents its canvas to this object.
    State().object = Object();
    State().initSettings = initSettings;
    Object().KeepAcrossScenes();
    initSettings.Init();
}

} // namespace Corvane

/*
 * Passes the choice of manual hiding to `GameLoading`, then checks the message prefab and places a
 * copy of it under the start-up object.
 */
#include "framework/startup/initializer_init_module.h"

#include "framework/startup/game_loading.h"
#include "framework/startup/initializer.h"
#include "framework/ui/system_message.h"
#include "platform/core/log.h"

namespace Corvane {

void InitializerInitModule::CreateComponent() {
    // This stays ahead of the prefab checks, whose early returns would otherwise skip it.
    if (manualControlMode) GameLoading::EnableManualControlMode();

    if (!systemMessagesPrefab) {
        Log::Warning("The System Message prefab isn't linked. This may affect the user experience while "
                     "playing your game.");
        return;
    }
    // The prototype is examined before anything is instantiated, so a prefab without the component
    // leaves no object behind.
    if (!systemMessagesPrefab.Prototype().GetComponent<SystemMessage>()) {
        Log::Error(
            "The Linked System Message prefab doesn't have the SystemMessage component attached to it.");
        return;
    }
    GameObject& messages = systemMessagesPrefab.Instantiate();
    messages.name = systemMessagesPrefab.Name();
    messages.GetTransform().SetParent(Initializer::InitializerTransform());
}

} // namespace Corvane

#include "framework/utilities/coroutine_runner.h"

#include "platform/core/launch.h"
#include "platform/scene/game_object.h"

namespace Corvane {

CoroutineRunner& CoroutineRunner::Instance() {
    auto& instance = Launch::State<Ref<CoroutineRunner>>();
    if (!instance) {
        GameObject& host = GameObject::Create("CoroutineRunner");
        host.KeepAcrossScenes();
        instance = host.AddComponent<CoroutineRunner>();
    }
    return *instance;
}

} // namespace Corvane

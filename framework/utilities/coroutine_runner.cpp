/*
 * Runs callbacks after a real-time wait on a host object that is created at first use and outlives
 * scene changes.
 */
#include "framework/utilities/coroutine_runner.h"

#include "platform/core/launch.h"
#include "platform/scene/game_object.h"

namespace Corvane {
namespace {

// The parameters are taken by value so that the coroutine's frame owns them while it is suspended.
Routine AfterRealSeconds(float seconds, std::function<void()> method) {
    co_await WaitForRealSeconds(seconds);
    method();
}

} // namespace

CoroutineRunner& CoroutineRunner::Instance() {
    auto& instance = Launch::State<Ref<CoroutineRunner>>();
    if (!instance) {
        GameObject& host = GameObject::Create("CoroutineRunner");
        host.KeepAcrossScenes();
        instance = host.AddComponent<CoroutineRunner>();
    }
    return *instance;
}

RoutineHandle CoroutineRunner::CallAfterRealSeconds(float seconds, std::function<void()> method) {
    return Instance().StartRoutine(AfterRealSeconds(seconds, std::move(method)));
}

} // namespace Corvane

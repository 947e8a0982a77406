/*
 * Drives a component through its callbacks by comparing what its flags and its object ask for with
 * what has already run. `Refresh` does this work: it creates once, then enlists or discharges the
 * component when the wanted state differs from `isRunning`. Routines depend on the object's
 * activity, not on `isEnabled`.
 */
#include "platform/scene/component.h"

#include "platform/core/errors.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace Platform {
namespace {

// Both parameters are values because the coroutine outlives the call that made it.
Routine Delayed(float seconds, std::function<void()> method) {
    co_await WaitForSeconds(seconds);
    method();
}

} // namespace

Transform& Component::GetTransform() const {
    return object->GetTransform();
}

const std::string& Component::Name() const {
    return object->name;
}

void Component::SetActive(bool active) {
    object->SetActive(active);
}

void Component::SetEnabled(bool enabled) {
    isEnabled = enabled;
    // Before creation the flag is only stored, so a component disabled early is still created
    // later, but not enabled.
    if (isCreated) Refresh();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!object->ActiveInHierarchy() || isFinished) return {};
    hasRoutines = true;
    return Routines::Start(*this, std::move(routine));
}

RoutineHandle Component::CallAfter(float seconds, std::function<void()> method) {
    return StartRoutine(Delayed(seconds, std::move(method)));
}

void Component::StopAllRoutines() {
    if (std::exchange(hasRoutines, false)) Routines::StopAllOf(*this);
}

void Component::Refresh() {
    // Each callback may switch the object again, so the flags are read afresh after it.
    const auto isAwake = [this] { return object->ActiveInHierarchy() && !isFinished; };
    if (isAwake() && !std::exchange(isCreated, true)) Guarded([this] { WhenCreated(); });
    if (!isAwake()) StopAllRoutines();

    const bool shouldRun = isAwake() && isEnabled;
    if (shouldRun == isRunning) return;
    // Recorded before the callback: if `WhenEnabled` disables the component, the nested `Refresh`
    // sees it running and disables it properly.
    isRunning = shouldRun;
    if (shouldRun) {
        World::Current().Enlist(*this);
        Guarded([this] { WhenEnabled(); });
    } else {
        World::Current().Discharge(*this);
        Guarded([this] { WhenDisabled(); });
    }
}

} // namespace Platform

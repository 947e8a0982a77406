/*
 * Keeps one tween list per update method and a single driver component that advances them. A
 * started case comes in through AddTween, which makes sure that the driver exists, files the case
 * in its list and also records it in the open collection, if there is one. The engine callbacks at
 * the end each run a pass of one list. The lists live in the launch state, not in the driver, so
 * the static functions can reach them before a driver exists.
 */
#include "framework/tween/tween.h"

#include "framework/tween/system_tween_cases.h"
#include "framework/tween/tween_list.h"
#include "platform/core/launch.h"
#include "platform/scene/game_object.h"

#include <algorithm>
#include <array>

namespace Corvane {
namespace {

// Sets the number of lists, tells NextFrame which methods are valid and drives the functions that
// act on all lists, so a new method has to be added here too.
constexpr std::array UPDATE_METHODS{UpdateMethod::Frame, UpdateMethod::FixedStep, UpdateMethod::LateFrame};

struct TweenState {
    Ref<Tween> instance;
    // List() uses the UpdateMethod value as the index, so these entries must stand in the order of
    // that enum.
    std::array<TweenList, UPDATE_METHODS.size()> lists{{{"update", Tween::DEFAULT_UPDATE_COUNT},
                                                        {"fixed", Tween::DEFAULT_FIXED_UPDATE_COUNT},
                                                        {"late", Tween::DEFAULT_LATE_UPDATE_COUNT}}};
    TweenCollectionHandle activeTweenCaseCollection;
};

TweenState& State() {
    return Launch::State<TweenState>();
}

TweenList& List(UpdateMethod tweenType) {
    // `at` throws std::out_of_range for a value that has no list.
    return State().lists.at(size_t(tweenType));
}

Tween& Driver() {
    Ref<Tween>& instance = State().instance;
    // Made on first use, and made again if the earlier driver has been destroyed, since the Ref
    // then tests false.
    if (!instance) instance = GameObject::Create("Tween").AddComponent<Tween>();
    return *instance;
}

} // namespace

void Tween::Init(int tweensUpdateCount, int tweensFixedUpdateCount, int tweensLateUpdateCount,
                 GameObject* host) {
    // An existing driver is kept and `host` ignored, because a second driver would only disable
    // itself in WhenCreated.
    if (host && !State().instance) host->AddComponent<Tween>();
    Driver();
    List(UpdateMethod::Frame).SetCapacity(tweensUpdateCount);
    List(UpdateMethod::FixedStep).SetCapacity(tweensFixedUpdateCount);
    List(UpdateMethod::LateFrame).SetCapacity(tweensLateUpdateCount);
}

void Tween::AddTween(const TweenHandle& tween, UpdateMethod tweenType) {
    // Comes first because nothing advances the lists without a driver.
    Driver();
    List(tweenType).Add(tween);
    if (const auto& collection = State().activeTweenCaseCollection) collection->AddTween(tween);
}

TweenHandle Tween::DelayedCall(float delay, SimpleCallback callback, bool unscaledTime,
                               UpdateMethod tweenType) {
    // With no delay the callback runs inside this call and there is no case to return, so callers
    // must expect a null handle. The form with an owner passes that null on.
    if (delay <= 0) {
        if (callback) callback();
        return nullptr;
    }
    return std::make_shared<SystemTweenCases::Default>()
        ->OnComplete(std::move(callback))
        ->Start({delay, 0, unscaledTime, tweenType});
}

TweenHandle Tween::DelayedCall(const Referable* owner, float delay, SimpleCallback callback,
                               bool unscaledTime, UpdateMethod tweenType) {
    const TweenHandle call = DelayedCall(delay, std::move(callback), unscaledTime, tweenType);
    return call ? call->SetOwner(owner) : nullptr;
}

TweenHandle Tween::NextFrame(SimpleCallback callback, int framesOffset, bool unscaledTime,
                             UpdateMethod updateMethod) {
    // Returns null for an unknown method, where List() would throw.
    if (std::ranges::find(UPDATE_METHODS, updateMethod) == UPDATE_METHODS.end()) return nullptr;
    // The duration is endless because the pass count, not time, completes this case.
    return std::make_shared<SystemTweenCases::NextFrame>(framesOffset)
        ->OnComplete(std::move(callback))
        ->Start({TweenTiming::ENDLESS, 0, unscaledTime, updateMethod});
}

TweenHandle Tween::NextFrame(const Referable* owner, SimpleCallback callback, int framesOffset,
                             bool unscaledTime, UpdateMethod updateMethod) {
    const TweenHandle call = NextFrame(std::move(callback), framesOffset, unscaledTime, updateMethod);
    return call ? call->SetOwner(owner) : nullptr;
}

TweenHandle Tween::DoFloat(float startValue, float resultValue, float time, TweenFloatCallback callback,
                           float delay, bool unscaledTime, UpdateMethod tweenType) {
    return std::make_shared<SystemTweenCases::Float>(startValue, resultValue, std::move(callback))
        ->Start({time, delay, unscaledTime, tweenType});
}

TweenHandle Tween::DoColor(Color startValue, Color resultValue, float time, TweenColorCallback callback,
                           bool unscaledTime, UpdateMethod tweenType) {
    return std::make_shared<SystemTweenCases::ColorCase>(startValue, resultValue, std::move(callback))
        ->Start({time, 0, unscaledTime, tweenType});
}

// The callback receives the case in each pass and has to complete it itself; the endless duration
// will not.
TweenHandle Tween::DoWaitForCondition(TweenConditionCallback callback, bool unscaledTime,
                                      UpdateMethod tweenType) {
    return std::make_shared<SystemTweenCases::Condition>(std::move(callback))
        ->Start({TweenTiming::ENDLESS, 0, unscaledTime, tweenType});
}

// Replaces a collection that is still open, so recordings do not nest: tweens started from now on
// go to the new one alone.
TweenCollectionHandle Tween::BeginTweenCaseCollection() {
    return State().activeTweenCaseCollection = std::make_shared<TweenCaseCollection>();
}

void Tween::EndTweenCaseCollection() {
    // Only stops the recording. The handle from BeginTweenCaseCollection keeps the collection and
    // stays usable.
    State().activeTweenCaseCollection = nullptr;
}

// The routine belongs to the driver, so DestroyObject stops it along with the others.
RoutineHandle Tween::InvokeCoroutine(Routine routine) {
    return Driver().StartRoutine(std::move(routine));
}

void Tween::Pause(UpdateMethod tweenType) {
    for (const TweenHandle& tween : Tweens(tweenType)) tween->Pause();
}

void Tween::Resume(UpdateMethod tweenType) {
    for (const TweenHandle& tween : Tweens(tweenType)) tween->Resume();
}

void Tween::Remove(UpdateMethod tweenType) {
    KillActive(Tweens(tweenType));
}

void Tween::PauseAll() {
    std::ranges::for_each(UPDATE_METHODS, Pause);
}

void Tween::ResumeAll() {
    std::ranges::for_each(UPDATE_METHODS, Resume);
}

void Tween::RemoveAll() {
    std::ranges::for_each(UPDATE_METHODS, Remove);
}

void Tween::DestroyObject() {
    // Reads the instance directly, since Driver() would create an object just to stop nothing. The
    // driver itself stays and can serve later tweens.
    if (Tween* driver = State().instance) driver->StopAllRoutines();
    for (TweenList& list : State().lists) list.Clear();
}

// The span is a view of the list, not a copy, so it should not be held while cases are added or
// removed.
std::span<const TweenHandle> Tween::Tweens(UpdateMethod tweenType) {
    return List(tweenType).Cases();
}

// Each list has its own count, so an offset in NextFrame means fixed steps for one method and
// frames for another.
int Tween::FramesCount(UpdateMethod tweenType) {
    return List(tweenType).FramesCount();
}

void Tween::WhenCreated() {
    Ref<Tween>& instance = State().instance;
    // A second driver would advance every case twice.
    if (instance && instance != this) return SetEnabled(false);
    instance = this;
    // Keeps the driver, and with it the running tweens, through a scene change. If Init added the
    // driver to a host, this applies to the host object as well.
    Object().KeepAcrossScenes();
}

// Can run several times in one frame or not at all, so cases in this list follow the physics
// steps.
void Tween::EachFixedStep() {
    List(UpdateMethod::FixedStep).RunPass();
}

void Tween::EachFrame() {
    List(UpdateMethod::Frame).RunPass();
}

void Tween::EachLateFrame() {
    List(UpdateMethod::LateFrame).RunPass();
}

} // namespace Corvane

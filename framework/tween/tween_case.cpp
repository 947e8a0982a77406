/*
 * Takes one animation, delayed call or wait from its start to its end, and groups several to be
 * handled together. The setters store a value and return the same handle, so calls can be chained.
 * `TweenList` drives `Step`, which checks owner and target, waits out the delay, advances the
 * state, applies the value and, on completion, runs the callbacks. `Kill` and `Complete` just set
 * flags for a later pass to act on. A collection follows its members through a completion callback
 * added to each.
 */
#include "framework/tween/tween_case.h"

#include "framework/tween/tween.h"

#include <algorithm>
#include <utility>

namespace Corvane {

TweenHandle TweenCase::StartTween() {
    Tween::AddTween(shared_from_this(), updateMethod);
    return shared_from_this();
}

TweenHandle TweenCase::Start(const TweenTiming& timing) {
    duration = timing.time;
    delay = timing.delay;
    isUnscaled = timing.unscaledTime;
    updateMethod = timing.updateMethod;
    return StartTween();
}

// The wait starts over from zero: after 0.3 of a 0.5 second delay, `SetDelay(1)` waits one more
// full second. The state is kept.
TweenHandle TweenCase::SetDelay(float seconds) {
    delay = seconds;
    currentDelay = 0;
    return shared_from_this();
}

// The state is a fraction, so a change midway affects only what is left: at state 0.5, a new
// duration of 4 leaves 2 seconds.
TweenHandle TweenCase::SetDuration(float seconds) {
    duration = seconds;
    return shared_from_this();
}

TweenHandle TweenCase::SetUnscaledMode(bool unscaled) {
    isUnscaled = unscaled;
    return shared_from_this();
}

TweenHandle TweenCase::SetUpdateMethod(Corvane::UpdateMethod method) {
    updateMethod = method;
    return shared_from_this();
}

TweenHandle TweenCase::SetEasing(Ease::Type ease) {
    return SetCustomEasing(Ease::GetFunction(ease));
}

TweenHandle TweenCase::SetCurveEasing(AnimationCurve curve) {
    return SetCustomEasing(std::make_shared<AnimationCurveEasingFunction>(std::move(curve)));
}

TweenHandle TweenCase::SetCustomEasing(Ease::Function easing) {
    easeFunction = std::move(easing);
    return shared_from_this();
}

TweenHandle TweenCase::SetOwner(const Referable* newOwner) {
    owner.emplace(newOwner);
    return shared_from_this();
}

TweenHandle TweenCase::OnComplete(SimpleCallback callback) {
    if (callback) tweenCompleted.push_back(std::move(callback));
    return shared_from_this();
}

TweenHandle TweenCase::OnComplete(const Referable* listener, SimpleCallback callback) {
    if (!callback) return shared_from_this();
    return OnComplete(WhileAlive(listener, std::move(callback)));
}

TweenHandle TweenCase::OnTimeReached(float t, SimpleCallback callback) {
    if (callback) callbackData.push_back({std::move(callback), t});
    return shared_from_this();
}

TweenHandle TweenCase::Kill() {
    isActive = false;
    isKilling = true;
    return shared_from_this();
}

TweenHandle TweenCase::Complete() {
    // `Step` skips a paused case, which would hold back the completion. An unfinished delay does
    // not, since `Step` tests the completed flag after either branch.
    isPaused = false;
    state = 1;
    isCompleted = true;
    return shared_from_this();
}

TweenHandle TweenCase::Pause() {
    isPaused = true;
    return shared_from_this();
}

TweenHandle TweenCase::Resume() {
    isPaused = false;
    return shared_from_this();
}

void TweenCase::Step(float scaledStep, float unscaledStep, bool isTimeStopped) {
    if (!isActive) return;
    // Comes before the pause test, so that a paused case whose target is gone still gives up its
    // slot.
    if ((owner && !*owner) || !Validate()) {
        Kill();
        return;
    }
    if (isPaused || (isTimeStopped && !isUnscaled)) return;

    // Any callback along the way may kill the case, and nothing more is done after that.
    const float step = isUnscaled ? unscaledStep : scaledStep;
    // Time left over from the delay is not carried on: with a delay of 0.1 and steps of 0.04, the
    // third step ends the wait and the fourth is the first to move the state.
    if (delay > currentDelay) {
        UpdateDelay(step);
    } else {
        UpdateState(step);
        if (isActive) Invoke(step);
    }
    if (!isCompleted || !isActive) return;
    DefaultComplete();
    InvokeCompleteEvent();
    Kill();
}

void TweenCase::UpdateState(float deltaTime) {
    // With a duration of 0.5, a step of 0.1 adds 0.2. A duration of 0 or less completes in one
    // step.
    state += duration > 0 ? std::min(deltaTime / duration, 1.0f) : 1;
    if (state >= 1) {
        isCompleted = true;
        return;
    }
    for (size_t i = 0; i < callbackData.size();) {
        if (callbackData[i].t > state) {
            ++i;
            continue;
        }
        // Taken out before the call, since the callback may add marks and so move the vector's
        // storage. The index stays put, because the next mark slides into this slot.
        const SimpleCallback callback = std::move(callbackData[i].callback);
        callbackData.erase(callbackData.begin() + std::ptrdiff_t(i));
        callback();
    }
}

void TweenCase::InvokeCompleteEvent() {
    // Emptying the list first lets a callback add to it without disturbing the loop. What it adds
    // is never called, as the case is killed next.
    for (const SimpleCallback& callback : std::exchange(tweenCompleted, {})) callback();
}

void TweenCase::ReleaseCallbacks() {
    tweenCompleted.clear();
    callbackData.clear();
}

void TweenCaseCollection::AddTween(const TweenHandle& tweenCase) {
    if (!tweenCase) return;
    tweenCases.push_back(tweenCase);

    // A member that can still complete keeps the collection alive, so that nobody else has to.
    if (tweenCase->IsKilling()) return;
    // The raw pointer stays valid because the captured collection holds the member. The ownership
    // cycle this makes ends when the member's callbacks are run or released.
    tweenCase->OnComplete(
        [self = shared_from_this(), member = tweenCase.get()] { self->OnTweenCaseComplete(*member); });
}

bool TweenCaseCollection::IsComplete() const {
    return std::ranges::all_of(tweenCases, &TweenCase::IsCompleted);
}

void TweenCaseCollection::Complete() {
    for (const TweenHandle& member : tweenCases) member->Complete();
}

void TweenCaseCollection::Kill() {
    for (const TweenHandle& member : tweenCases) member->Kill();
}

void TweenCaseCollection::OnComplete(SimpleCallback callback) {
    if (callback) tweensCompleted.push_back(std::move(callback));
}

void TweenCaseCollection::OnTweenCaseComplete(const TweenCase& completed) {
    // After `Complete` every member reads as completed at once; only the last to apply its value reports.
    const auto isPending = [&](const TweenHandle& member) {
        return member.get() != &completed && member->IsActive();
    };
    // When A, B and C are completed together and run in that order, A finds B and C still active
    // and B finds C, so only C gets past this line.
    if (!IsComplete() || std::ranges::any_of(tweenCases, isPending)) return;
    for (size_t i = 0, count = tweensCompleted.size(); i < count; ++i) {
        const SimpleCallback callback = tweensCompleted[i];
        callback();
    }
}

TweenCollectionHandle& operator+=(TweenCollectionHandle& collection, const TweenHandle& tweenCase) {
    if (!collection) collection = std::make_shared<TweenCaseCollection>();
    collection->AddTween(tweenCase);
    return collection;
}

inline namespace TweenExtensions {

bool ExistsAndActive(const TweenHandle& tweenCase) {
    return tweenCase && tweenCase->IsActive();
}

bool KillActive(const TweenHandle& tweenCase) {
    if (!ExistsAndActive(tweenCase)) return false;
    tweenCase->Kill();
    return true;
}

void KillActive(std::span<const TweenHandle> tweenCases) {
    for (const TweenHandle& tweenCase : tweenCases) KillActive(tweenCase);
}

bool KillActive(const TweenCollectionHandle& collection) {
    if (!collection || collection->IsComplete()) return false;
    collection->Kill();
    return true;
}

bool CompleteActive(const TweenHandle& tweenCase) {
    // Tests completion rather than activity, so a case not yet started is marked too, and finishes
    // in its first pass.
    if (!tweenCase || tweenCase->IsCompleted()) return false;
    tweenCase->Complete();
    return true;
}

void CompleteActive(std::span<const TweenHandle> tweenCases) {
    for (const TweenHandle& tweenCase : tweenCases)
        if (ExistsAndActive(tweenCase)) tweenCase->Complete();
}

} // namespace TweenExtensions
} // namespace Corvane

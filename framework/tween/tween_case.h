#pragma once

#include "framework/tween/ease.h"
#include "platform/core/ref.h"

#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Platform {
class GameObject;
}

namespace Corvane {

enum class UpdateMethod { Frame, FixedStep, LateFrame };

/// When a tween runs. A plain number is a duration: `DOScale(icon, 1, 0.3f)`. Braces add a delay, real time
/// and the list: `DOScale(icon, 1, {0.3f, 0.1f, true})`.
struct TweenTiming {
    /// The duration of a case that ends by completing itself.
    static constexpr float ENDLESS = std::numeric_limits<float>::max();

    float time;
    float delay;
    bool unscaledTime;
    UpdateMethod updateMethod;

    TweenTiming(float time, float delay = 0, bool unscaledTime = false,
                UpdateMethod updateMethod = UpdateMethod::Frame)
        : time(time), delay(delay), unscaledTime(unscaledTime), updateMethod(updateMethod) {}
};

class TweenCase;

/// Shared and nullable. It stays usable after the case has ended, and dropping it does not stop the case.
using TweenHandle = std::shared_ptr<TweenCase>;

/// One animation, delayed call or wait. It waits out its delay, advances from 0 to 1, and then applies its
/// final value and calls back. A killed case does neither, nor does one whose target is gone. It runs once.
class TweenCase : public std::enable_shared_from_this<TweenCase> {
public:
    static constexpr int NO_SLOT = -1;

    virtual ~TweenCase() = default;

    virtual TweenHandle StartTween();

    /// Whether the target still exists.
    virtual bool Validate() = 0;

    /// Applies the value for the current state, which may be a little over 1 in the last step.
    virtual void Invoke(float deltaTime) = 0;

    /// Applies the final value.
    virtual void DefaultComplete() = 0;

    /// Sets the whole timing, then starts.
    TweenHandle Start(const TweenTiming& timing);

    TweenHandle SetDelay(float seconds);
    TweenHandle SetDuration(float seconds);
    TweenHandle SetUnscaledMode(bool unscaled);

    /// Only before the start.
    TweenHandle SetUpdateMethod(Corvane::UpdateMethod method);
    TweenHandle SetEasing(Ease::Type ease);
    TweenHandle SetCurveEasing(AnimationCurve curve);
    TweenHandle SetCustomEasing(Ease::Function easing);

    /// The case is killed once `newOwner` is gone, so all its callbacks may capture that as `this`.
    TweenHandle SetOwner(const Referable* newOwner);

    /// Adds to the completion callbacks. An empty callback is ignored.
    TweenHandle OnComplete(SimpleCallback callback);

    /// The same, but the callback is dropped if `listener` is gone by then. The case itself goes on.
    TweenHandle OnComplete(const Referable* listener, SimpleCallback callback);

    /// Calls back once the state reaches `t`, unless that happens in the completing step.
    TweenHandle OnTimeReached(float t, SimpleCallback callback);

    TweenHandle Kill();

    /// The final value and the callbacks follow in the case's next pass.
    TweenHandle Complete();
    TweenHandle Pause();
    TweenHandle Resume();
    void Reset() { state = 0; }

    float Interpolate(float p) const { return easeFunction->Interpolate(p); }
    float EasedState() const { return Interpolate(state); }

    /// The slot in its list.
    int ActiveID() const { return activeID; }

    /// From the start until it is killed, which for a completed case is just after its callbacks.
    bool IsActive() const { return isActive; }
    bool IsPaused() const { return isPaused; }
    bool IsUnscaled() const { return isUnscaled; }
    bool IsCompleted() const { return isCompleted; }
    bool IsKilling() const { return isKilling; }
    float CurrentDelay() const { return currentDelay; }
    float Delay() const { return delay; }
    float Duration() const { return duration; }
    float State() const { return state; }
    Corvane::UpdateMethod UpdateMethod() const { return updateMethod; }
    GameObject* ParentObject() const { return parentObject; }

protected:
    Ref<GameObject> parentObject;

private:
    friend class TweenList;

    struct CallbackData {
        SimpleCallback callback;
        float t;
    };

    /// This case's share of one pass.
    void Step(float scaledStep, float unscaledStep, bool isTimeStopped);
    void UpdateDelay(float deltaTime) { currentDelay += deltaTime; }
    void UpdateState(float deltaTime);
    void InvokeCompleteEvent();

    /// Lets go of the callbacks, which may hold this case's own handle.
    void ReleaseCallbacks();

    int activeID = NO_SLOT;
    float currentDelay = 0;
    float delay = 0;
    float state = 0;
    float duration = 0;
    Corvane::UpdateMethod updateMethod = Corvane::UpdateMethod::Frame;
    bool isActive = false;
    bool isPaused = false;
    bool isUnscaled = false;
    bool isCompleted = false;
    bool isKilling = false;
    Ease::Function easeFunction = Ease::GetFunction(Ease::Type::Linear);
    std::optional<Ref<const Referable>> owner;
    std::vector<SimpleCallback> tweenCompleted;
    std::vector<CallbackData> callbackData;
};

/// Cases that are killed, completed or waited for together. Always held by a `TweenCollectionHandle`.
class TweenCaseCollection : public std::enable_shared_from_this<TweenCaseCollection> {
public:
    /// A null case is ignored.
    void AddTween(const TweenHandle& tweenCase);

    const std::vector<TweenHandle>& TweenCases() const { return tweenCases; }

    /// True for an empty collection.
    bool IsComplete() const;
    void Complete();
    void Kill();

    /// Called when the last member completes.
    void OnComplete(SimpleCallback callback);

private:
    void OnTweenCaseComplete(const TweenCase& completed);

    std::vector<TweenHandle> tweenCases;
    std::vector<SimpleCallback> tweensCompleted;
};

using TweenCollectionHandle = std::shared_ptr<TweenCaseCollection>;

/// Adds the case, making the collection first if the handle is null.
TweenCollectionHandle& operator+=(TweenCollectionHandle& collection, const TweenHandle& tweenCase);

/// All of these accept null. Those that return a flag say whether there was anything to do.
inline namespace TweenExtensions {

bool ExistsAndActive(const TweenHandle& tweenCase);
bool KillActive(const TweenHandle& tweenCase);
void KillActive(std::span<const TweenHandle> tweenCases);
bool KillActive(const TweenCollectionHandle& collection);
bool CompleteActive(const TweenHandle& tweenCase);
void CompleteActive(std::span<const TweenHandle> tweenCases);

} // namespace TweenExtensions
} // namespace Corvane

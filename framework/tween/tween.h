#pragma once

#include "framework/tween/tween_case.h"
#include "platform/scene/component.h"

namespace Corvane {

using TweenFloatCallback = std::function<void(float)>;
using TweenColorCallback = std::function<void(Color)>;
using TweenConditionCallback = std::function<void(TweenCase&)>;

/// The game's main scheduler: it advances every animation, delayed call and wait on one of three lists.
/// Its driver survives scene loads; `Init` puts it on the start-up object, or else the first case makes one.
///
/// The forms that take an owner first end with that owner, so their callbacks may capture it as `this`.
class Tween final : public Component {
public:
    static constexpr int DEFAULT_UPDATE_COUNT = 300;
    static constexpr int DEFAULT_FIXED_UPDATE_COUNT = 30;
    static constexpr int DEFAULT_LATE_UPDATE_COUNT = 0;

    /// Sets how many cases each list has room for. A full list grows, with a warning. Unless a driver is
    /// already running, it is added to `host`, so that the loading routines it carries go with that object.
    static void Init(int tweensUpdateCount, int tweensFixedUpdateCount, int tweensLateUpdateCount,
                     GameObject* host = nullptr);

    static void AddTween(const TweenHandle& tween, UpdateMethod tweenType);

    /// With a delay of 0 or less it calls back at once and returns null.
    static TweenHandle DelayedCall(float delay, SimpleCallback callback, bool unscaledTime = false,
                                   UpdateMethod tweenType = UpdateMethod::Frame);
    static TweenHandle DelayedCall(const Referable* owner, float delay, SimpleCallback callback,
                                   bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::Frame);

    /// Calls back `framesOffset` passes of the list from now. Null for a value that names no list.
    static TweenHandle NextFrame(SimpleCallback callback, int framesOffset = 1, bool unscaledTime = false,
                                 UpdateMethod updateMethod = UpdateMethod::Frame);
    static TweenHandle NextFrame(const Referable* owner, SimpleCallback callback, int framesOffset = 1,
                                 bool unscaledTime = false, UpdateMethod updateMethod = UpdateMethod::Frame);

    /// These three have no target to end with: chain `SetOwner` if the callback captures one.
    static TweenHandle DoFloat(float startValue, float resultValue, float time, TweenFloatCallback callback,
                               float delay = 0, bool unscaledTime = false,
                               UpdateMethod tweenType = UpdateMethod::Frame);
    static TweenHandle DoColor(Color startValue, Color resultValue, float time, TweenColorCallback callback,
                               bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::Frame);

    /// Calls back in every pass, until the callback completes the case that it is given.
    static TweenHandle DoWaitForCondition(TweenConditionCallback callback, bool unscaledTime = false,
                                          UpdateMethod tweenType = UpdateMethod::Frame);

    /// Every case started between these two joins the returned collection.
    static TweenCollectionHandle BeginTweenCaseCollection();
    static void EndTweenCaseCollection();

    /// Runs a routine for code that has no scene object of its own.
    static RoutineHandle InvokeCoroutine(Routine routine);
    static void StopCustomCoroutine(RoutineHandle routine) { routine.Stop(); }

    static void Pause(UpdateMethod tweenType);
    static void Resume(UpdateMethod tweenType);
    static void Remove(UpdateMethod tweenType);
    static void PauseAll();
    static void ResumeAll();
    static void RemoveAll();

    /// Stops the routines and empties the lists.
    static void DestroyObject();

    /// What a list holds, including the cases killed since its last pass. Good until the next one starts.
    static std::span<const TweenHandle> Tweens(UpdateMethod tweenType);
    static std::span<const TweenHandle> UpdateTweens() { return Tweens(UpdateMethod::Frame); }
    static std::span<const TweenHandle> FixedTweens() { return Tweens(UpdateMethod::FixedStep); }
    static std::span<const TweenHandle> LateTweens() { return Tweens(UpdateMethod::LateFrame); }

    /// How many passes a list has begun.
    static int FramesCount(UpdateMethod tweenType);
    static int UpdateFramesCount() { return FramesCount(UpdateMethod::Frame); }
    static int FixedUpdateFramesCount() { return FramesCount(UpdateMethod::FixedStep); }
    static int LateUpdateFramesCount() { return FramesCount(UpdateMethod::LateFrame); }

    void WhenCreated() override;
    void EachFixedStep() override;
    void EachFrame() override;
    void EachLateFrame() override;
};

} // namespace Corvane

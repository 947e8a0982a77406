#pragma once

#include "framework/tween/tween.h"

namespace Platform {
struct AsyncOperation;
}

/// The cases that have no target. `Tween` starts most of them.
namespace Corvane::SystemTweenCases {

/// Only lets its time pass.
class Default : public TweenCase {
public:
    bool Validate() override { return true; }
    void Invoke(float) override {}
    void DefaultComplete() override {}
};

class Condition final : public Default {
public:
    explicit Condition(TweenConditionCallback callback) : callback(std::move(callback)) {}

    void Invoke(float) override { callback(*this); }

private:
    TweenConditionCallback callback;
};

/// Completes a number of passes of its list after its start.
class NextFrame final : public Default {
public:
    explicit NextFrame(int framesOffset) : framesOffset(framesOffset) {}

    TweenHandle StartTween() override;
    void Invoke(float) override;
    bool CheckFrameState() const;

private:
    int framesOffset;
    int targetFrame = 0;
};

/// Reports a blended value to a callback.
template <class V>
class Value final : public Default {
public:
    Value(V startValue, V resultValue, std::function<void(V)> callback)
        : startValue(startValue), resultValue(resultValue), callback(std::move(callback)) {}

    void Invoke(float) override { callback(LerpUnclamped(startValue, resultValue, EasedState())); }
    void DefaultComplete() override { callback(resultValue); }

private:
    V startValue;
    V resultValue;
    std::function<void(V)> callback;
};

using Float = Value<float>;
using ColorCase = Value<Color>;

class AsyncOperationTweenCase final : public Default {
public:
    explicit AsyncOperationTweenCase(std::shared_ptr<const AsyncOperation> asyncOperation)
        : asyncOperation(std::move(asyncOperation)) {}

    float Progress() const;
    bool IsOperationDone() const;
    void Invoke(float) override;

private:
    std::shared_ptr<const AsyncOperation> asyncOperation;
};

/// Calls back once the operation's progress reaches 1, whatever the time scale.
TweenHandle OnCompleted(std::shared_ptr<const AsyncOperation> asyncOperation, SimpleCallback onCompleted);

/// Calls `action(startValue, resultValue, easedFraction)` in every pass, for as long as `target` exists.
template <class V, class Action>
TweenHandle DOAction(const Referable* target, Action action, V startValue, V resultValue,
                     const TweenTiming& timing) {
    const auto report = [=](float fraction) mutable { action(startValue, resultValue, fraction); };
    return std::make_shared<Float>(0.0f, 1.0f, report)->SetOwner(target)->Start(timing);
}

} // namespace Corvane::SystemTweenCases

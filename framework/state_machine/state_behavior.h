#pragma once

#include "framework/common.h"
#include "platform/core/event.h"
#include "platform/scene/transform.h"

namespace Corvane {

/// One state of an `AbstractStateMachine`.
class IStateBehavior {
public:
    virtual ~IStateBehavior() = default;

    virtual void OnUpdate() = 0;
    virtual void OnEnd() = 0;
    virtual void OnStart() = 0;
    virtual ListenerId SubscribeOnFinish(SimpleCallback callback) = 0;
    virtual void UnsubscribeFromFinish(ListenerId subscription) = 0;
};

/// A state that acts on a component of type `T`. It can own tweens and listeners, as a component can.
template <class T>
class StateBehavior : public IStateBehavior, public Referable {
public:
    explicit StateBehavior(T& target) : target(target) {}

    T& Target() const { return *target; }
    Vector3 Position() const { return target->GetTransform().Position(); }

    void OnStart() override {}
    void OnEnd() override {}
    void OnUpdate() override {}
    ListenerId SubscribeOnFinish(SimpleCallback callback) override {
        return onFinished.Add(std::move(callback));
    }
    void UnsubscribeFromFinish(ListenerId subscription) override { onFinished.Remove(subscription); }

    /// The machine may switch to the next state inside this call.
    void InvokeOnFinished() { onFinished.Raise(); }

private:
    Ref<T> target;
    Event<> onFinished;
};

} // namespace Corvane

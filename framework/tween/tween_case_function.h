#pragma once

// The building blocks of the factories. Include this to write a new kind of tween, not to start one.

#include "framework/tween/tween_case.h"
#include "platform/scene/game_object.h"

namespace Corvane {

/// A case that acts on one component and ends with it.
template <class O>
class TargetedTweenCase : public TweenCase {
public:
    explicit TargetedTweenCase(O& target) : tweenObject(target) { parentObject = target.Object(); }

    bool Validate() override { return tweenObject; }

protected:
    Ref<O> tweenObject;
};

/// Blends one value of a component from what it was when the case was made to a result.
template <class O, class V>
class TweenCaseFunction : public TargetedTweenCase<O> {
public:
    using Writer = std::function<void(O&, V)>;

    TweenCaseFunction(O& target, V startValue, V resultValue, Writer write)
        : TargetedTweenCase<O>(target), startValue(startValue), resultValue(resultValue),
          write(std::move(write)) {}

    void Invoke(float) override {
        if constexpr (std::same_as<V, Quaternion>)
            write(*this->tweenObject, Nlerp(startValue, resultValue, this->EasedState()));
        else
            write(*this->tweenObject, LerpUnclamped(startValue, resultValue, this->EasedState()));
    }

    void DefaultComplete() override { write(*this->tweenObject, resultValue); }

private:
    V startValue;
    V resultValue;
    Writer write;
};

/// Starts a value case. `write` is a setter of the target, or any function of the target and the value.
template <class O, class V>
TweenHandle TweenValue(O& target, V startValue, V resultValue,
                       std::type_identity_t<std::function<void(O&, V)>> write, const TweenTiming& timing) {
    return std::make_shared<TweenCaseFunction<O, V>>(target, startValue, resultValue, std::move(write))
        ->Start(timing);
}

/// The same for a public field of the target.
template <class O, class Base, class V>
TweenHandle TweenField(O& target, V Base::*field, V resultValue, const TweenTiming& timing) {
    const auto write = [field](O& object, V value) { object.*field = value; };
    return TweenValue(target, target.*field, resultValue, write, timing);
}

/// A case whose motion is more than a blend: `advance` runs in every pass and `finish`, if any, at the end.
template <class O>
class ProceduralTweenCase final : public TargetedTweenCase<O> {
public:
    using Advance = std::function<void(O& target, TweenCase& tween, float deltaTime)>;
    using Finish = std::function<void(O& target)>;

    ProceduralTweenCase(O& target, Advance advance, Finish finish)
        : TargetedTweenCase<O>(target), advance(std::move(advance)), finish(std::move(finish)) {}

    void Invoke(float deltaTime) override { advance(*this->tweenObject, *this, deltaTime); }
    void DefaultComplete() override {
        if (finish) finish(*this->tweenObject);
    }

private:
    Advance advance;
    Finish finish;
};

template <class O>
TweenHandle TweenProcedure(O& target, typename ProceduralTweenCase<O>::Advance advance,
                           typename ProceduralTweenCase<O>::Finish finish, const TweenTiming& timing) {
    return std::make_shared<ProceduralTweenCase<O>>(target, std::move(advance), std::move(finish))
        ->Start(timing);
}

} // namespace Corvane

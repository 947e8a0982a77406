/*
 * Runs a three-state machine whose states write their calls into one shared string, so a single
 * comparison checks both the calls and their order. Signal owns the string and builds each Phase
 * around a reference to it. The conditions made by To hold whenever they are asked, so only the
 * order and the kind of the transitions decide which one is taken.
 */
#include "framework/state_machine/state_machine.h"
#include "tests/support/stage.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using namespace Corvane;

enum class Light { Red, Amber, Green };

struct Signal;

/// Writes its letter when it starts, a dot for each update and a slash when it ends.
struct Phase : StateBehavior<Signal> {
    std::string& trail;
    char letter;
    bool finishesAtOnce = false;

    Phase(Signal& signal, std::string& trail, char letter)
        : StateBehavior(signal), trail(trail), letter(letter) {}

    void OnStart() override {
        trail += letter;
        // Finishing here asks the machine to leave a state that it is still entering.
        if (finishesAtOnce) InvokeOnFinished();
    }
    void OnUpdate() override { trail += '.'; }
    void OnEnd() override { trail += '/'; }
};

struct Signal : AbstractStateMachine<Light> {
    std::string trail;

    Phase& Add(Light light, char letter, std::vector<StateTransition<Light>> transitions) {
        states[light] = {std::make_unique<Phase>(*this, trail, letter), std::move(transitions)};
        return static_cast<Phase&>(*states[light].state);
    }
};

StateTransition<Light> To(Light light, StateTransitionType type) {
    const auto always = [light](Light& next) {
        next = light;
        return true;
    };
    return {always, type};
}

TEST(StateMachine, TakesTheFirstTransitionOfTheRightKindUntilItIsStopped) {
    using enum StateTransitionType;
    Stage stage;
    Signal& signal = GameObject::Create("signal").AddComponent<Signal>();
    Phase& red = signal.Add(Light::Red, 'R', {To(Light::Amber, OnFinish), To(Light::Red, OnFinish)});
    signal.Add(Light::Amber, 'A', {To(Light::Red, Independent), To(Light::Green, OnFinish)}).finishesAtOnce =
        true;
    signal.Add(Light::Green, 'G', {To(Light::Red, Independent)});

    signal.StartMachine();
    stage.Frame(2);
    red.InvokeOnFinished();
    // Red's first OnFinish entry wins over its second. Amber passes over its Independent entry
    // because it finishes at once, so "A/G" has no dot.
    EXPECT_EQ(signal.trail, "R../A/G");
    // Green is current by now, so Red finishing again moves nothing. The next frame updates Green
    // first and then takes its Independent transition.
    red.InvokeOnFinished();
    stage.Frame();
    EXPECT_EQ(signal.trail, "R../A/G./R");

    signal.StopMachine();
    red.InvokeOnFinished();
    stage.Frame();
    EXPECT_EQ(signal.trail, "R../A/G./R/");
}

} // namespace
} // namespace Testing

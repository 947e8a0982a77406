#pragma once

#include "framework/state_machine/state_behavior.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace Corvane {

enum class StateTransitionType {
    Independent, ///< Checked every frame.
    OnFinish,    ///< Checked when the state says that it has finished.
};

template <class T>
struct StateTransition {
    /// Says whether to move and, if so, sets the state to move to.
    using EvaluateDelegate = std::function<bool(T& nextState)>;

    EvaluateDelegate evaluate;
    StateTransitionType transitionType = StateTransitionType::Independent;
};

/// Runs one state at a time, keyed by the enumeration `T`. A concrete machine fills in `states`.
template <class T>
class AbstractStateMachine : public Component {
public:
    T CurrentState() const { return currentState; }
    bool IsPlaying() const { return isPlaying; }
    virtual int GetCurentState() const { return static_cast<int>(currentState); }

    virtual void StartMachine() {
        isPlaying = true;
        StartState(startState);
    }

    /// Does nothing to a machine that is not running.
    virtual void StopMachine() {
        if (std::exchange(isPlaying, false)) EndState();
    }

    void EachFrame() override {
        if (!isPlaying) return;
        Current().state->OnUpdate();
        if (isPlaying) TakeTransition(StateTransitionType::Independent);
    }

protected:
    struct StateCase {
        std::unique_ptr<IStateBehavior> state;
        std::vector<StateTransition<T>> transitions; ///< The first that applies is taken.
    };

    T startState{};
    std::map<T, StateCase> states;

private:
    StateCase& Current() { return states.at(currentState); }

    void StartState(T next) {
        // A machine that is started again while it runs must stop listening to the state that it was in.
        StopListening();
        currentState = next;
        subscription =
            Current().state->SubscribeOnFinish([this] { TakeTransition(StateTransitionType::OnFinish); });
        Current().state->OnStart();
    }

    void EndState() {
        StopListening();
        Current().state->OnEnd();
    }

    void StopListening() {
        if (subscription == ListenerId::None) return;
        Current().state->UnsubscribeFromFinish(std::exchange(subscription, ListenerId::None));
    }

    void TakeTransition(StateTransitionType type) {
        for (const StateTransition<T>& transition : Current().transitions) {
            T next = currentState;
            if (transition.transitionType != type || !transition.evaluate(next)) continue;
            EndState();
            StartState(next);
            return;
        }
    }

    T currentState{};
    bool isPlaying = false;
    ListenerId subscription = ListenerId::None;
};

} // namespace Corvane

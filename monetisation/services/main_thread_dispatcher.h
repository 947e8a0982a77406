#pragma once

// A queue of actions that any thread may add to and the main thread runs each frame, first in first out.
// The actions run inside the queue's lock, which is re-entrant, so an action may enqueue further actions;
// those run in the same frame.

#include "framework/common.h"
#include "platform/scene/component.h"

#include <functional>

namespace Pellio {

class MainThreadDispatcher final : public Component {
public:
    using Action = std::function<void()>;

    /// Makes the dispatcher's object, kept across scene loads, unless it exists.
    static void Initialize();

    /// Throws when `Initialize` has not run.
    static MainThreadDispatcher& Instance();
    static bool Exists();

    /// Any thread. Throws `std::invalid_argument` for an empty action.
    static void Enqueue(Action action);

    void EachFrame() override;
    void WhenDestroyed() override;
};

} // namespace Pellio

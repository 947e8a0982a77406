#pragma once

#include "platform/core/ref.h"
#include "platform/scene/routine.h"

#include <functional>
#include <string>

namespace Platform {

class GameObject;
class Transform;

/// A piece of behaviour or data on a scene object. Include "platform/scene/game_object.h" to use one.
///
/// It is created when its object is first active in the hierarchy, after the whole tree is built and its
/// fields are set. `WhenCreated` and `WhenEnabled` run inside the call that instantiates or activates;
/// `WhenStarted` runs once, after everything created with it and before its first step. Steps run only
/// while it is enabled and its object active. The constructor cannot reach the object yet.
class Component : public Referable {
public:
    virtual ~Component() = default;

    virtual void WhenCreated() {}
    virtual void WhenEnabled() {}
    virtual void WhenStarted() {}
    virtual void EachFixedStep() {}
    virtual void EachFrame() {}
    virtual void EachLateFrame() {}
    virtual void WhenDisabled() {}

    /// Only if it was created. Everything that goes in the same frame is still readable.
    virtual void WhenDestroyed() {}
    virtual void WhenPaused(bool /*isPaused*/) {}
    virtual void WhenFocusChanged(bool /*hasFocus*/) {}
    virtual void WhenQuitting() {}

    GameObject& Object() const { return *object; }
    Transform& GetTransform() const;
    const std::string& Name() const;

    /// Switches the whole object, as opposed to `SetEnabled`, which switches this component.
    void SetActive(bool active);

    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return isRunning; }

    template <class T>
    T* GetComponent() const;

    /// Runs the routine up to its first wait. It ends when the object is deactivated or destroyed, so it
    /// may use `this` freely. On an inactive object it does not run at all.
    RoutineHandle StartRoutine(Routine routine);

    /// A delayed method call, after `seconds` of game time. It lives and ends as a routine does.
    RoutineHandle CallAfter(float seconds, std::function<void()> method);
    void StopAllRoutines();

private:
    friend class GameObject;
    friend class World;

    /// Brings the callbacks in line with the flags: creates, enables or disables as needed.
    void Refresh();

    GameObject* object = nullptr;
    unsigned steps = 0; ///< One bit for each step that the class overrides.
    bool isEnabled = true;
    bool isCreated = false;
    bool isStarted = false;
    bool isRunning = false;
    bool isDoomed = false;
    bool isFinished = false; ///< `WhenDestroyed` is behind it.
    bool hasRoutines = false;
};

} // namespace Platform

#pragma once

#include "platform/scene/game_object.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace Platform {

/// Owns every scene object and runs their callbacks. Game code goes through `GameObject`, `Component` and
/// `Prefab`; the application drives the steps.
///
/// Invariant: objects and components are freed only by `DestroyDoomed`, with no callback on the stack. A
/// plain pointer to one is therefore good until the end of the frame.
class World {
public:
    static World& Current();
    ~World();

    /// Runs `build` with every creation held back, then wakes what it made, in the order it was made.
    void Build(const std::function<void()>& build);

    void RunPendingStarts();

    /// Visits the running components that override the step, in the order they were enabled.
    void RunStep(Step step);
    void DestroyDoomed();

    /// Calls `callback` on every running component, for notices that are too rare to keep lists for.
    void Broadcast(const std::function<void(Component&)>& callback);

    /// Destroys, at once, what belongs to the scene, or everything.
    void UnloadScene();
    void UnloadEverything();

    std::vector<GameObject*> Roots() const;
    size_t ObjectCount() const { return objects.size(); }

private:
    friend class Component;
    friend class GameObject;
    friend void Destroy(GameObject*);
    friend void DestroyComponent(Component*);

    GameObject& Own(std::unique_ptr<GameObject> object);
    void Wake(Component& component);
    void Enlist(Component& component);
    void Discharge(Component& component);
    void JoinSteps(Component& component);
    void Doom(GameObject& object);
    void Doom(Component& component);
    void Finish(GameObject& object);
    void Finish(Component& component);
    void Free();

    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<Ref<Component>> heldBack;
    std::vector<Ref<Component>> pendingStarts;

    /// A component that stops running leaves a null, which the next pass closes up.
    std::array<std::vector<Component*>, 3> stepLists;
    std::vector<GameObject*> doomedObjects;
    std::vector<Component*> doomedComponents;
    int buildDepth = 0;
    int lastInstanceId = 0;
};

} // namespace Platform

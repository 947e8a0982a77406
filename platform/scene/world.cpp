/*
 * Takes components from creation through start and steps to destruction. Waking runs at once or,
 * inside a build, when the outermost build ends; a component then waits in the pending starts
 * before it joins the step lists. Destruction has three stages: `Doom` only queues, `Finish` runs
 * the last callbacks, and `Free` releases the memory once no callback is running.
 */
#include "platform/scene/world.h"

#include "platform/core/errors.h"
#include "platform/core/invariant.h"
#include "platform/core/launch.h"

namespace Platform {

World& World::Current() {
    return Launch::State<World>();
}

World::~World() = default;

void World::Build(const std::function<void()>& build) {
    // Builds nest. If 3 were held and an inner build adds 2 and throws, only those 2 are dropped.
    const size_t heldBefore = heldBack.size();
    ++buildDepth;
    try {
        build();
    } catch (...) {
        // A half-built tree never wakes.
        --buildDepth;
        heldBack.resize(heldBefore);
        throw;
    }
    if (--buildDepth > 0) return;
    for (Component* component : std::exchange(heldBack, {}))
        if (component) component->Refresh();
}

void World::RunPendingStarts() {
    // A start may enable more components; they start in the same pass.
    for (size_t i = 0; i < pendingStarts.size(); ++i) {
        // Read by index, because a start that enlists others may reallocate the list.
        Component* component = pendingStarts[i];
        // `Discharge` leaves this list alone, so an entry may have stopped since, or be listed
        // twice.
        if (!component || !component->isRunning || component->isStarted) continue;
        component->isStarted = true;
        // Joined before its callback, so that stopping inside `WhenStarted` finds the entries to
        // clear.
        JoinSteps(*component);
        Guarded([component] { component->WhenStarted(); });
    }
    pendingStarts.clear();
}

void World::RunStep(Step step) {
    static constexpr std::array CALLBACKS{&Component::EachFixedStep, &Component::EachFrame,
                                          &Component::EachLateFrame};
    RunPendingStarts();
    auto& list = stepLists[size_t(step)];
    // Nulls are closed up only here, between passes, so indices hold during one. The count is then
    // fixed: what joins during a pass waits for the next.
    std::erase(list, nullptr);
    for (size_t i = 0, count = list.size(); i < count; ++i)
        if (Component* component = list[i]) Guarded([&] { (component->*CALLBACKS[size_t(step)])(); });
}

void World::DestroyDoomed() {
    if (doomedObjects.empty() && doomedComponents.empty()) return Routines::Sweep();

    // Last words may doom more, and all of it goes in this frame.
    size_t nextObject = 0, nextComponent = 0;
    // Both queues may grow while they are worked through, hence the indices and the outer loop.
    while (nextObject < doomedObjects.size() || nextComponent < doomedComponents.size()) {
        while (nextObject < doomedObjects.size()) Finish(*doomedObjects[nextObject++]);
        while (nextComponent < doomedComponents.size()) Finish(*doomedComponents[nextComponent++]);
    }
    Routines::Sweep();
    Free();
}

void World::Broadcast(const std::function<void(Component&)>& callback) {
    // `isRunning` is read just before each call, so a component stopped by an earlier callback is
    // passed over.
    for (Component* component : FindComponents<Component>())
        if (component->isRunning) Guarded([&] { callback(*component); });
}

void World::UnloadScene() {
    // `Roots` leaves prototypes out, so they outlive the scene; `UnloadEverything` takes them too.
    for (GameObject* root : Roots())
        if (!root->isKept) Doom(*root);
    DestroyDoomed();
}

void World::UnloadEverything() {
    // The scene first: its last words may need the services that are kept across scenes.
    UnloadScene();
    // Last words may create objects or leave detached roots, so it repeats until none remain.
    while (!objects.empty()) {
        for (const auto& object : objects)
            if (!object->transform->parent) Doom(*object);
        DestroyDoomed();
    }
}

std::vector<GameObject*> World::Roots() const {
    std::vector<GameObject*> roots;
    for (const auto& object : objects)
        if (!object->transform->parent && !object->isPrototype) roots.push_back(object.get());
    return roots;
}

GameObject& World::Own(std::unique_ptr<GameObject> object) {
    object->instanceId = ++lastInstanceId;
    return *objects.emplace_back(std::move(object));
}

void World::Wake(Component& component) {
    // A component that was already created refreshes at once, even inside a build.
    if (buildDepth > 0 && !component.isCreated)
        heldBack.push_back(component);
    else
        component.Refresh();
}

void World::Enlist(Component& component) {
    if (component.isStarted)
        JoinSteps(component);
    else
        pendingStarts.push_back(component);
}

void World::JoinSteps(Component& component) {
    // Bit n stands for list n: `steps` of 5, binary 101, joins lists 0 and 2, the fixed step and
    // the late frame.
    for (size_t step = 0; step < stepLists.size(); ++step)
        if (component.steps >> step & 1) stepLists[step].push_back(&component);
}

void World::Discharge(Component& component) {
    // Nulled, not erased, because a pass may be walking the list by index.
    for (size_t step = 0; step < stepLists.size(); ++step)
        if (component.steps >> step & 1) std::ranges::replace(stepLists[step], &component, nullptr);
}

void World::Doom(GameObject& object) {
    if (!std::exchange(object.isDoomed, true)) doomedObjects.push_back(&object);
}

void World::Doom(Component& component) {
    if (&component == &component.GetTransform())
        throw std::logic_error("A transform goes only with its object");
    if (!std::exchange(component.isDoomed, true)) doomedComponents.push_back(&component);
}

void World::Finish(GameObject& object) {
    if (std::exchange(object.isFinished, true)) return;
    object.RefreshActivity();
    for (size_t i = 0; i < object.components.size(); ++i) Finish(*object.components[i]);
    // Iterates over a copy, as last words may move children; one that has moved elsewhere is
    // skipped.
    for (Transform* child : std::vector(object.transform->children))
        if (child->parent == object.transform) Finish(child->Object());
}

void World::Finish(Component& component) {
    if (std::exchange(component.isFinished, true)) return;
    component.Refresh();
    // A component that was never created gets no last words.
    if (component.isCreated) Guarded([&] { component.WhenDestroyed(); });
}

void World::Free() {
    STAVORO_INVARIANT(buildDepth == 0 && RunningGuardedCalls() == 0);
    // Components go before objects, while their owners still exist to be reached.
    for (Component* component : std::exchange(doomedComponents, {})) {
        GameObject& owner = *component->object;
        std::erase_if(owner.components, [&](const auto& own) { return own.get() == component; });
        owner.transform->OnComponentsChanged();
    }
    // Cleared before the loop below, which queues objects anew for the next frame.
    doomedObjects.clear();

    // Cut every link between what goes and what stays. Whatever was put under an object during its last
    // words is left as an inactive root and goes in the next frame.
    for (const auto& object : objects) {
        const Transform* parent = object->transform->parent;
        // A link between two that both go or both stay needs no cutting.
        if (!parent || parent->Object().isFinished == object->isFinished) continue;
        object->transform->Detach();
        if (!object->isFinished) Doom(*object);
    }
    // Goes by the flag, since finished children need not have been queued themselves.
    std::erase_if(objects, [](const auto& object) { return object->isFinished; });
}

} // namespace Platform

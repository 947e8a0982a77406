/*
 * Builds objects, takes in components and carries activity down the tree, leaving ownership,
 * waking and destruction to the world. Activity is cached in `activeInHierarchy`, and a switch
 * updates that cache for the whole subtree before it wakes the affected components.
 */
#include "platform/scene/game_object.h"

#include "platform/scene/world.h"

namespace Platform {

GameObject& GameObject::CreateWith(std::unique_ptr<Transform> transform, std::string name,
                                   Transform* parent) {
    // `std::make_unique` could not reach the private constructor.
    GameObject& object = World::Current().Own(std::unique_ptr<GameObject>(new GameObject));
    object.name = std::move(name);
    object.activeInHierarchy = !parent || parent->Object().activeInHierarchy;
    object.transform = transform.get();
    transform->object = &object;
    object.components.push_back(std::move(transform));
    object.transform->Attach(parent);
    // Comes last because callbacks may run here, and they need the back pointer, the name and the
    // parent in place.
    World::Current().Wake(*object.transform);
    return object;
}

void GameObject::SetActive(bool active) {
    if (active == activeSelf) return;
    activeSelf = active;
    if (transform->parent) transform->parent->OnChildrenChanged();
    RefreshActivity();
}

void GameObject::KeepAcrossScenes() {
    Transform* root = transform;
    while (root->parent) root = root->parent;
    root->Object().isKept = true;
}

std::vector<GameObject*> GameObject::Roots() {
    return World::Current().Roots();
}

void GameObject::Adopt(std::unique_ptr<Component> component, unsigned steps) {
    component->object = this;
    component->steps = steps;
    transform->OnComponentsChanged();
    // The reference is to the component, not to its slot, so it holds even if a callback adds
    // another and the list grows.
    World::Current().Wake(*components.emplace_back(std::move(component)));
}

void GameObject::RefreshActivity() {
    std::vector<Component*> affected;
    PropagateActivity(affected);
    // Works from a separate list because callbacks may add components or children while it runs.
    for (Component* component : affected) World::Current().Wake(*component);
}

void GameObject::PropagateActivity(std::vector<Component*>& affected) {
    const Transform* parent = transform->parent;
    const bool active = activeSelf && !isFinished && (!parent || parent->Object().activeInHierarchy);
    // An unchanged object ends the walk, since nothing below it can have changed through it.
    // Switching an object under an inactive parent therefore wakes nothing.
    if (active == activeInHierarchy) return;
    activeInHierarchy = active;
    for (const auto& component : components) affected.push_back(component.get());
    for (Transform* child : transform->children) child->Object().PropagateActivity(affected);
}

void Destroy(GameObject* object) {
    if (object) World::Current().Doom(*object);
}

void DestroyComponent(Component* component) {
    if (component) World::Current().Doom(*component);
}

} // namespace Platform

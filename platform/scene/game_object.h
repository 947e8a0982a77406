#pragma once

#include "platform/scene/component.h"
#include "platform/scene/prefab.h"
#include "platform/scene/transform.h"

#include <memory>
#include <string>
#include <vector>

namespace Platform {

enum class Step { Fixed, Frame, Late };

/// Whether a search also finds what is on inactive objects.
enum class Inactive { Exclude, Include };

/// A node of the scene: a name, a transform and components. The world owns it; keep a `Ref` to it.
class GameObject final : public Referable {
public:
    std::string name;

    template <class TransformType = Transform>
    static GameObject& Create(std::string name, Transform* parent = nullptr) {
        return CreateWith(std::make_unique<TransformType>(), std::move(name), parent);
    }

    Transform& GetTransform() const { return *transform; }

    /// Unique within the launch.
    int InstanceId() const { return instanceId; }

    /// The template that this object is the root of a copy of; empty for any other.
    const Prefab& Source() const { return source; }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);

    /// Lets this object's root survive scene loads.
    void KeepAcrossScenes();

    /// On an active object the component is created at once, unless a template or scene is being built.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Adopt(std::move(component), StepsOf<T>());
        return added;
    }

    /// The first component that is a `T`, which may be any base or interface; null when there is none.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components)
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        return nullptr;
    }

    template <class T>
    T& GetOrAddComponent() {
        T* existing = GetComponent<T>();
        return existing ? *existing : AddComponent<T>();
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        Collect(found);
        return found;
    }

    /// On this object or the nearest ancestor that has one.
    template <class T>
    T* GetComponentInParent() const {
        if (T* own = GetComponent<T>()) return own;
        return transform->Parent() ? transform->Parent()->Object().GetComponentInParent<T>() : nullptr;
    }

    /// On this object and its descendants, depth first.
    template <class T>
    std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Exclude) const {
        std::vector<T*> found;
        CollectInChildren(found, inactive);
        return found;
    }

    template <class T>
    T* GetComponentInChildren(Inactive inactive = Inactive::Exclude) const {
        const auto found = GetComponentsInChildren<T>(inactive);
        return found.empty() ? nullptr : found.front();
    }

    /// The objects without a parent, oldest first.
    static std::vector<GameObject*> Roots();

private:
    friend class Prefab;
    friend class Transform;
    friend class World;

    GameObject() = default;
    static GameObject& CreateWith(std::unique_ptr<Transform> transform, std::string name, Transform* parent);
    void Adopt(std::unique_ptr<Component> component, unsigned steps);

    /// Settles `activeInHierarchy` for the whole subtree first, and only then runs the callbacks.
    void RefreshActivity();
    void PropagateActivity(std::vector<Component*>& affected);

    /// A step counts as overridden unless it is plainly the base's own.
    template <class T>
    static constexpr unsigned StepsOf() {
        using Base = void (Component::*)();
        constexpr bool noFixed = requires {
            requires std::same_as<decltype(&T::EachFixedStep), Base>;
        };
        constexpr bool noFrame = requires {
            requires std::same_as<decltype(&T::EachFrame), Base>;
        };
        constexpr bool noLate = requires {
            requires std::same_as<decltype(&T::EachLateFrame), Base>;
        };
        return !noFixed << int(Step::Fixed) | !noFrame << int(Step::Frame) | !noLate << int(Step::Late);
    }

    template <class T>
    void Collect(std::vector<T*>& found) const {
        for (const auto& component : components)
            if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }

    template <class T>
    void CollectInChildren(std::vector<T*>& found, Inactive inactive) const {
        Collect(found);
        for (const Transform* child : transform->Children())
            if (inactive == Inactive::Include || child->Object().activeSelf)
                child->Object().CollectInChildren(found, inactive);
    }

    std::vector<std::unique_ptr<Component>> components; ///< The transform comes first.
    Transform* transform = nullptr;
    Prefab source;
    int instanceId = 0;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool isKept = false;
    bool isPrototype = false;
    bool isDoomed = false;
    bool isFinished = false;
};

template <class T>
T* Component::GetComponent() const {
    return object->GetComponent<T>();
}

/// Destroys the object and its descendants at the end of the frame. Null, and twice, are harmless.
void Destroy(GameObject* object);
inline void Destroy(GameObject& object) {
    Destroy(&object);
}

/// Takes one component off its object at the end of the frame.
void DestroyComponent(Component* component);

/// Every `T` in the loaded scenes. It walks them all: not for every frame.
template <class T>
std::vector<T*> FindComponents(Inactive inactive = Inactive::Exclude) {
    std::vector<T*> found;
    for (const GameObject* root : GameObject::Roots()) {
        if (inactive == Inactive::Exclude && !root->ActiveSelf()) continue;
        const auto inRoot = root->GetComponentsInChildren<T>(inactive);
        found.insert(found.end(), inRoot.begin(), inRoot.end());
    }
    return found;
}

template <class T>
T* FindComponent(Inactive inactive = Inactive::Exclude) {
    const auto found = FindComponents<T>(inactive);
    return found.empty() ? nullptr : found.front();
}

} // namespace Platform

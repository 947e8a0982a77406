#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Platform {

class GameObject;
class Transform;

/// An object template: a name and the function that builds the tree. Cheap to copy; empty by default.
class Prefab {
public:
    /// Fills in the root, which already has the template's name and its parent.
    using Builder = std::function<void(GameObject& root)>;

    /// Makes a bare root; `GameObject::Create<RectTransform>` for a template that is part of a canvas.
    using RootFactory = GameObject& (*)(std::string name, Transform* parent);

    Prefab() = default;
    Prefab(std::string name, Builder build, RootFactory createRoot = nullptr);

    explicit operator bool() const { return definition != nullptr; }
    bool operator==(const Prefab&) const = default;
    const std::string& Name() const;

    /// A copy that never wakes and is in no scene, for reading what the template carries.
    const GameObject& Prototype() const;

    /// Builds a copy under `parent`. Its components are created and enabled before this returns, unless
    /// an enclosing template or scene is still being built.
    GameObject& Instantiate(Transform* parent = nullptr) const;

    /// The same, but the copy starts deactivated, so nothing in it is created yet.
    GameObject& InstantiateInactive(Transform* parent = nullptr) const;

private:
    struct Definition;
    GameObject& Build(Transform* parent, bool active) const;

    std::shared_ptr<Definition> definition;
};

/// The templates that data files refer to by name.
class Prefabs {
public:
    static void Register(Prefab prefab);

    /// Empty when there is none of that name.
    static Prefab Find(std::string_view name);
};

} // namespace Platform

/*
 * Builds object trees from templates and keeps a catalogue of templates by name. Copies of a
 * template share one definition, so they also share the prototype, which is built on first
 * request. Both ways of instantiating go through one build step, which runs inside the current
 * world's build.
 */
#include "platform/scene/prefab.h"

#include "platform/core/launch.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

#include <map>
#include <stdexcept>

namespace Platform {
namespace {

struct Catalogue {
    // The transparent comparison lets a lookup by string_view go without a temporary string.
    std::map<std::string, Prefab, std::less<>> byName;
};

} // namespace

struct Prefab::Definition {
    std::string name;
    Builder build;
    RootFactory createRoot;
    Ref<GameObject> prototype;
};

Prefab::Prefab(std::string name, Builder build, RootFactory createRoot)
    : definition(std::make_shared<Definition>(
          Definition{std::move(name), std::move(build), createRoot ? createRoot : &GameObject::Create<>})) {}

const std::string& Prefab::Name() const {
    static const std::string NO_NAME;
    return definition ? definition->name : NO_NAME;
}

const GameObject& Prefab::Prototype() const {
    // An empty template gets in here too, but building it throws before the definition is
    // dereferenced.
    if (!definition || !definition->prototype) {
        GameObject& prototype = InstantiateInactive();
        prototype.isPrototype = true;
        prototype.KeepAcrossScenes();
        definition->prototype = prototype;
    }
    return *definition->prototype;
}

GameObject& Prefab::Instantiate(Transform* parent) const {
    return Build(parent, true);
}

GameObject& Prefab::InstantiateInactive(Transform* parent) const {
    return Build(parent, false);
}

GameObject& Prefab::Build(Transform* parent, bool active) const {
    if (!definition) throw std::logic_error("Cannot instantiate an empty template");
    GameObject* root = nullptr;
    World::Current().Build([&] {
        root = &definition->createRoot(definition->name, parent);
        // Set first, so that the source is already in place while the builder runs.
        root->source = *this;
        definition->build(*root);
        // Still inside the world's build, so the copy is inactive before anything in it wakes.
        if (!active) root->SetActive(false);
    });
    return *root;
}

void Prefabs::Register(Prefab prefab) {
    // Copied because the error message needs it after `prefab` has been moved from.
    const std::string name = prefab.Name();
    if (!Launch::State<Catalogue>().byName.emplace(name, std::move(prefab)).second)
        throw std::logic_error("Two templates are named \"" + name + "\"");
}

Prefab Prefabs::Find(std::string_view name) {
    const auto& byName = Launch::State<Catalogue>().byName;
    const auto found = byName.find(name);
    return found == byName.end() ? Prefab() : found->second;
}

} // namespace Platform

#pragma once

#include "framework/common.h"
#include "platform/core/launch.h"
#include "platform/core/log.h"
#include "platform/core/type_name.h"
#include "platform/scene/game_object.h"

namespace Corvane {

/// Base of a component `T` that a scene has one of.
template <class T>
class SceneSingleton : public Component {
public:
    /// Found in the scene, or else made, and remembered for as long as it exists.
    static T& Instance() {
        Ref<T>& instance = Launch::State<Known>().instance;
        if (!instance) instance = FindOrCreate();
        return *instance;
    }

private:
    struct Known {
        Ref<T> instance;
    };

    static T& FindOrCreate() {
        const std::vector<T*> found = FindComponents<T>();
        if (found.size() > 1) Log::Error("There is more than one {} in the scene.", TypeName<T>());
        return found.empty() ? GameObject::Create(TypeName<T>()).template AddComponent<T>() : *found.front();
    }
};

/// Base of a component `T` whose first object survives scene loads, and whose later ones destroy themselves.
template <class T>
class PersistentSceneSingleton : public Component {
public:
    /// Null until one is created.
    static T* Instance() { return Launch::State<Known>().instance; }

    void WhenCreated() override {
        if (Instance()) return Destroy(Object());
        Launch::State<Known>().instance = static_cast<T*>(this);
        Object().KeepAcrossScenes();
    }

private:
    struct Known {
        Ref<T> instance;
    };
};

} // namespace Corvane

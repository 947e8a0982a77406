#pragma once

#include "framework/pools/pool_manager.h"
#include "platform/core/type_name.h"

#include <deque>

namespace Corvane {

/// What every kind of pool has in common: its settings, and one list of instances for each template.
class PoolBase : public IPool {
public:
    std::string name;

    /// The parent of new instances; null for the scene's root.
    Ref<Transform> objectsContainer;
    bool capSize = false;
    int maxSize = 10;

    const std::string& Name() const override { return name; }
    void Init() override;
    void CreatePoolObjects(int count) override;
    void ReturnToPoolEverything(bool resetParent = false) override;
    void Clear() override;

protected:
    virtual std::vector<Prefab> Templates() const = 0;

    /// Logs what is wrong with the template, if anything.
    virtual bool Accepts(const Prefab& candidate) const;

    GameObject* Take(size_t templateIndex);

private:
    struct Stock {
        Prefab prefab;
        std::vector<Ref<GameObject>> pooledObjects;
    };

    GameObject& AddObjectToPool(Stock& stock, bool state);

    std::vector<Stock> stocks;
    bool inited = false;
};

/// A pool of one template. The constructors that take a template register it; after the default one, fill
/// in the fields. A pool cannot move, so hold it in place: as a member, in an `optional` or a `unique_ptr`.
class Pool : public PoolBase {
public:
    Prefab prefab;

    Pool() = default;
    explicit Pool(const Prefab& prefab, Transform* container = nullptr)
        : Pool(prefab, prefab.Name(), container) {}
    Pool(const Prefab& prefab, std::string name, Transform* container = nullptr);

    GameObject* GetPooledObject() override { return Take(0); }

protected:
    void SetUp(const Prefab& newPrefab, std::string newName, Transform* container);
    std::vector<Prefab> Templates() const override { return {prefab}; }
    void ReportMissingComponent(std::string_view typeName) const;
};

/// A pool whose template carries a `T`.
template <class T>
class PoolGeneric final : public Pool {
public:
    PoolGeneric() = default;
    explicit PoolGeneric(const Prefab& prefab, Transform* container = nullptr)
        : PoolGeneric(prefab, prefab.Name(), container) {}
    PoolGeneric(const Prefab& prefab, std::string name, Transform* container = nullptr) {
        SetUp(prefab, std::move(name), container);
    }

    T* GetPooledComponent() {
        GameObject* object = GetPooledObject();
        return object ? object->GetComponent<T>() : nullptr;
    }

private:
    bool Accepts(const Prefab& candidate) const override {
        if (!Pool::Accepts(candidate)) return false;
        if (candidate.Prototype().GetComponent<T>()) return true;
        ReportMissingComponent(TypeName<T>());
        return false;
    }
};

/// A pool over several templates, drawn by weight. The cap and the counts apply to each template.
class PoolMultiple final : public PoolBase {
public:
    struct MultiPoolPrefab {
        Prefab prefab;
        int weight = 1;
    };
    static constexpr int BY_WEIGHT = -1;

    std::vector<MultiPoolPrefab> multiPoolPrefabsList;

    GameObject* GetPooledObject() override { return GetPooledObject(BY_WEIGHT); }
    GameObject* GetPooledObject(int prefabIndex);

private:
    std::vector<Prefab> Templates() const override;
};

/// Keeps pools for as long as its scene lasts.
class PoolSceneHolder final : public Component {
public:
    std::deque<Pool> pools;

    void WhenCreated() override;
    void WhenDestroyed() override;
};

inline namespace PoolExtensions {

/// The registered pool named after the template, or else a new one, which lasts for the launch.
IPool& GetPool(const Prefab& prefab);

// Each changes one thing about a pooled object's place and returns the object, so that a request reads as
// one line: `SetPosition(*pool.GetPooledObject(), seat)`.

inline GameObject& SetPosition(GameObject& object, Vector3 position) {
    object.GetTransform().SetPosition(position);
    return object;
}
inline GameObject& SetPositionAndRotation(GameObject& object, Vector3 position, Quaternion rotation) {
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetRotation(rotation);
    return object;
}
inline GameObject& SetLocalPosition(GameObject& object, Vector3 position) {
    object.GetTransform().SetLocalPosition(position);
    return object;
}
inline GameObject& SetScale(GameObject& object, Vector3 localScale) {
    object.GetTransform().SetLocalScale(localScale);
    return object;
}
inline GameObject& SetEulerAngles(GameObject& object, Vector3 degrees) {
    object.GetTransform().SetEulerAngles(degrees);
    return object;
}
inline GameObject& SetLocalEulerAngles(GameObject& object, Vector3 degrees) {
    object.GetTransform().SetLocalEulerAngles(degrees);
    return object;
}
inline GameObject& SetRotation(GameObject& object, Quaternion rotation) {
    object.GetTransform().SetRotation(rotation);
    return object;
}
inline GameObject& SetLocalRotation(GameObject& object, Quaternion rotation) {
    object.GetTransform().SetLocalRotation(rotation);
    return object;
}
inline GameObject& SetParent(GameObject& object, Transform* parent) {
    object.GetTransform().SetParent(parent);
    return object;
}

} // namespace PoolExtensions
} // namespace Corvane

/*
 * Hands out scene objects from per-template lists, reusing an inactive one before creating
 * another. Setting up is lazy: a request first tries to register the pool, which fails without
 * side effects on the lists if the name or a template is unsuitable. Whether an instance is free
 * is read from its active state alone, so no separate record of loans has to be kept in step. The
 * scene holder ties pools to a scene, while pools made on demand live in the launch's state.
 */
#include "framework/pools/pool.h"

#include "framework/utilities/weighted_list.h"
#include "platform/core/launch.h"
#include "platform/core/log.h"

namespace Corvane {
namespace {

struct UnownedPools {
    std::deque<Pool> pools;
};

} // namespace

void PoolBase::Init() {
    if (inited) return;
    if (name.empty())
        return Log::Error("[Pool]: Pool initialization failed. A unique name (ID) must be provided. Please "
                          "ensure the 'name' field is not empty before proceeding.");
    if (PoolManager::HasPool(name))
        return Log::Error("[Pool]: Pool initialization failed. A pool with the name '{}' already exists in "
                          "the PoolManager. Please use a unique name for each pool to avoid conflicts.",
                          name);

    const std::vector<Prefab> templates = Templates();
    // All templates are checked before any list is made. A failure halfway would otherwise leave
    // lists behind, and the next attempt would add them again.
    for (const Prefab& candidate : templates)
        if (!Accepts(candidate)) return;

    for (const Prefab& accepted : templates) stocks.push_back({accepted});
    PoolManager::AddPool(this);
    inited = true;
}

bool PoolBase::Accepts(const Prefab& candidate) const {
    if (!candidate)
        Log::Error("[Pool] Pool initialization failed. There's no attached prefab at pool: {}.", name);
    return bool(candidate);
}

GameObject* PoolBase::Take(size_t templateIndex) {
    Init();
    // Also catches a pool that failed to initialise, since it has no lists, and a negative index,
    // which becomes a huge number when converted to `size_t`.
    if (templateIndex >= stocks.size()) return nullptr;

    Stock& stock = stocks[templateIndex];
    for (GameObject* object : stock.pooledObjects) {
        if (!object) {
            Log::Error("[Pool]: A pooled object ({}) was destroyed externally. This may indicate that an "
                       "object was not properly returned to the pool, or its parent object was destroyed. "
                       "Please review your object management logic to prevent unintended object destruction.",
                       name);
        } else if (!object->ActiveSelf()) {
            object->SetActive(true);
            return object;
        }
    }
    // Reached only when no instance is free. With a cap of 10 and ten active instances the request
    // gets null, and without a cap the list simply grows.
    if (capSize && std::ssize(stock.pooledObjects) >= maxSize) return nullptr;
    return &AddObjectToPool(stock, true);
}

GameObject& PoolBase::AddObjectToPool(Stock& stock, bool state) {
    GameObject& object = stock.prefab.InstantiateInactive(objectsContainer);
    // The list's size before the addition serves as the number, so the first instance gets 0.
    object.name = PoolManager::FormatName(name, int(stock.pooledObjects.size()));
    // Stored before it is activated, so that any code run by the activation already finds it in
    // the list and sees it counted.
    stock.pooledObjects.push_back(object);
    object.SetActive(state);
    return object;
}

void PoolBase::CreatePoolObjects(int count) {
    Init();
    // The cap limits each template separately: a count of 25 with a cap of 10 gives 10 per
    // template. Instances that exist already count towards it, and a surplus is not removed.
    if (capSize) count = std::min(count, maxSize);
    for (Stock& stock : stocks)
        while (std::ssize(stock.pooledObjects) < count) AddObjectToPool(stock, false);
}

void PoolBase::ReturnToPoolEverything(bool resetParent) {
    for (const Stock& stock : stocks) {
        // Deactivating one instance may take another from this pool.
        for (GameObject* object : std::vector(stock.pooledObjects)) {
            if (!object) continue;
            if (resetParent) object->GetTransform().SetParent(objectsContainer);
            object->SetActive(false);
        }
    }
}

void PoolBase::Clear() {
    for (Stock& stock : stocks) {
        for (GameObject* object : stock.pooledObjects) Destroy(object);
        // Only the instances go. The template lists remain, so indices stay valid and the next
        // request creates afresh without another `Init`.
        stock.pooledObjects.clear();
    }
}

Pool::Pool(const Prefab& prefab, std::string name, Transform* container) {
    SetUp(prefab, std::move(name), container);
}

void Pool::SetUp(const Prefab& newPrefab, std::string newName, Transform* container) {
    prefab = newPrefab;
    name = std::move(newName);
    objectsContainer = container;
    Init();
}

void Pool::ReportMissingComponent(std::string_view typeName) const {
    Log::Error("[Pool] Pool initialization failed. There's no attached component ({}) to prefab at pool: {}.",
               typeName, name);
}

GameObject* PoolMultiple::GetPooledObject(int prefabIndex) {
    // Index 0 stands in when the draw yields nothing. The draw reads the public list at each
    // request, so changed weights take effect at once.
    return Take(prefabIndex == BY_WEIGHT ? DrawByWeight(multiPoolPrefabsList).value_or(0)
                                         : size_t(prefabIndex));
}

std::vector<Prefab> PoolMultiple::Templates() const {
    std::vector<Prefab> templates;
    // The order must match the list, because an index drawn from it is used directly to select the
    // template's instances. Templates added after a successful `Init` get no instances.
    for (const MultiPoolPrefab& entry : multiPoolPrefabsList) templates.push_back(entry.prefab);
    return templates;
}

void PoolSceneHolder::WhenCreated() {
    for (Pool& pool : pools) pool.Init();
}

void PoolSceneHolder::WhenDestroyed() {
    // The instances may sit under a container elsewhere, so they are destroyed explicitly and not
    // left to go with this component.
    for (Pool& pool : pools) PoolManager::DestroyPool(&pool);
}

IPool& PoolExtensions::GetPool(const Prefab& prefab) {
    if (PoolManager::HasPool(prefab.Name())) return *PoolManager::GetPoolByName(prefab.Name());
    // The constructor registers the pool under the template's name, so the next call finds it
    // above. A deque keeps its elements in place as it grows, which keeps both the registry's
    // pointers and the references returned earlier valid.
    return Launch::State<UnownedPools>().pools.emplace_back(prefab);
}

} // namespace Corvane

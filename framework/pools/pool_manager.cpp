/*
 * Maps names to pools for the current launch, without owning the pools. Lookups compare name
 * hashes and pass over entries whose pool is gone, so a name becomes free as soon as its pool
 * ceases to exist. Returning and destroying work through the pools' own methods.
 */
#include "framework/pools/pool_manager.h"

#include "framework/utilities/name_hash.h"
#include "platform/core/launch.h"
#include "platform/core/log.h"

namespace Corvane {
namespace {

struct Registration {
    // Taken once, at registration. Changing a pool's name afterwards does not change the name it
    // is found under.
    int nameHash;
    Ref<IPool> pool;
};

struct Registry {
    std::vector<Registration> poolsList;
};

std::vector<Registration>& Pools() {
    return Launch::State<Registry>().poolsList;
}

IPool* FindPool(std::string_view name) {
    const int hash = NameHash(name);
    for (const auto& [nameHash, pool] : Pools())
        if (nameHash == hash && pool) return pool;
    return nullptr;
}

} // namespace

void PoolManager::AddPool(IPool* pool) {
    if (!pool)
        return Log::Error("[Pool]: Attempted to add a null pool reference. Please ensure a valid IPool "
                          "instance is provided.");
    if (HasPool(pool->Name()))
        return Log::Error("[Pool] Adding a new pool failed. Name \"{}\" already exists.", pool->Name());

    // Lookups only skip dead entries, so they are removed here, before the list grows.
    std::erase_if(Pools(), [](const Registration& entry) { return !entry.pool; });
    Pools().push_back({NameHash(pool->Name()), pool});
}

bool PoolManager::HasPool(std::string_view name) {
    return FindPool(name) != nullptr;
}

IPool* PoolManager::GetPoolByName(std::string_view name) {
    IPool* pool = FindPool(name);
    // Use `HasPool` to test for a pool that may be absent, as it makes the same search without
    // logging.
    if (!pool) Log::Error("[Pool] Not found pool with name: '{}'", name);
    return pool;
}

void PoolManager::DestroyPool(IPool* pool) {
    if (!pool)
        return Log::Error("[Pool]: Attempted to destroy a null pool reference. Please ensure a valid IPool "
                          "instance is provided.");
    pool->Clear();
    // By identity, not by name: a pool that was refused a taken name must not unregister its holder.
    std::erase_if(Pools(), [pool](const Registration& entry) { return entry.pool == pool; });
}

void PoolManager::ReturnToPool() {
    // Deactivating an instance may add or destroy pools.
    for (const Registration& entry : std::vector(Pools()))
        if (entry.pool) entry.pool->ReturnToPoolEverything(true);
}

std::string PoolManager::FormatName(std::string_view name, int elementIndex) {
    // For example, "Coin" and 0 give "Coin e0".
    return fmt::format("{} e{}", name, elementIndex);
}

} // namespace Corvane

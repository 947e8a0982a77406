#pragma once

#include "framework/common.h"
#include "platform/scene/game_object.h"

#include <string_view>

namespace Corvane {

/// A named store of scene objects that are reused instead of destroyed. An inactive instance is a free
/// one, so deactivating an object is all it takes to return it.
class IPool : public Referable {
public:
    virtual ~IPool() = default;

    virtual const std::string& Name() const = 0;

    /// Registers the pool, once. A failure is logged, and every request tries again.
    virtual void Init() = 0;

    /// Activates the first free instance, or a new one. Null if the pool is capped and full, or has failed.
    virtual GameObject* GetPooledObject() = 0;

    /// Adds inactive instances until there are `count`.
    virtual void CreatePoolObjects(int count) = 0;
    virtual void ReturnToPoolEverything(bool resetParent = false) = 0;

    /// Destroys the instances. The pool stays registered and makes new ones when asked.
    virtual void Clear() = 0;
};

/// The registry of pools by name. It does not own them: a pool that ceases to exist frees its name.
class PoolManager {
public:
    static void AddPool(IPool* pool);
    static bool HasPool(std::string_view name);
    static bool PoolExists(std::string_view name) { return HasPool(name); }

    /// Logs an error and returns null when there is none.
    static IPool* GetPoolByName(std::string_view name);

    /// Clears the pool and unregisters it.
    static void DestroyPool(IPool* pool);

    /// Takes back every instance of every pool.
    static void ReturnToPool();

    static std::string FormatName(std::string_view name, int elementIndex);
};

} // namespace Corvane

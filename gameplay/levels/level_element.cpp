/*
 * Creates and destroys an element's pool; repeating either call does nothing.
 */
#include "gameplay/levels/level_element.h"

#include "framework/pools/pool.h"

namespace Corvane::Stavoro {

void LevelElement::Init() {
    if (elementType == Type::Empty || pool) return;
    pool = std::make_shared<Pool>(prefab, "LevelElement_" + std::string(EnumName(elementType)));
}

void LevelElement::Unload() {
    if (!pool) return;
    // Must precede the reset, after which `get()` would return null.
    PoolManager::DestroyPool(pool.get());
    pool.reset();
}

} // namespace Corvane::Stavoro

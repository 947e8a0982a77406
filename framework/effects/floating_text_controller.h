#pragma once

#include "framework/effects/floating_text_behaviors.h"
#include "framework/pools/pool.h"

#include <map>

namespace Corvane {

/// One kind of floating text.
struct FloatingTextCase {
    std::string name;
    Prefab floatingTextBehavior; ///< A template whose root carries one.
};

/// Keeps a pool for each kind of floating text. The static functions work on the controller set up last.
class FloatingTextController final : public Component {
public:
    std::vector<FloatingTextCase> floatingTextCases;

    /// A faulty case is logged and left out.
    void Init();

    /// Null, and nothing else, for an unknown kind.
    static FloatingTextBaseBehavior* SpawnFloatingText(std::string_view floatingTextName,
                                                       const std::string& text, Vector3 position,
                                                       Quaternion rotation, Color color);
    static FloatingTextBaseBehavior* SpawnFloatingText(int floatingTextNameHash, const std::string& text,
                                                       Vector3 position, Quaternion rotation, Color color);

    /// Takes every label back.
    static void Unload();

    void WhenDestroyed() override { DestroyPools(); }

private:
    void Register(const FloatingTextCase& textCase);
    void DestroyPools();

    std::map<int, PoolGeneric<FloatingTextBaseBehavior>> floatingTextLink;
};

} // namespace Corvane

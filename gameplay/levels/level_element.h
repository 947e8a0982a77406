#pragma once

#include "framework/common.h"
#include "platform/core/enum_names.h"
#include "platform/scene/prefab.h"

namespace Corvane {
class Pool;
}

namespace Corvane::Stavoro {

/// One kind of thing that stands on the board, and where its objects come from.
struct LevelElement {
    /// Buses and challenges use the passengers' values as their colours.
    enum class Type {
        Empty = 0,
        Wall = 1,
        Block_Red = 10,
        Block_Green,
        Block_Pink,
        Block_Blue,
        Block_Yellow,
        Block_Lime_Green,
        Block_Purple,
        Block_Gray,
        Block_Navy_Blue,
        Block_Orange,
        Spawner = 100,
    };

    Type elementType = Type::Empty;
    Prefab prefab;

    /// Null outside `Init` and `Unload`, and always for `Empty`.
    std::shared_ptr<Pool> pool;

    void Init();

    /// Destroys the pool with its objects.
    void Unload();

    /// Whether it is a passenger. The range leaves room for colours that have no name yet.
    static constexpr bool IsCharacterElement(Type type) {
        return type >= Type::Block_Red && type < Type::Spawner;
    }
};

ENUM_NAMES(LevelElement::Type, Empty, Wall, Block_Red, Block_Green, Block_Pink, Block_Blue, Block_Yellow,
           Block_Lime_Green, Block_Purple, Block_Gray, Block_Navy_Blue, Block_Orange, Spawner);

} // namespace Corvane::Stavoro

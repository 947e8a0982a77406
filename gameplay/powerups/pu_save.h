#pragma once

#include "framework/save/save_object.h"
#include "gameplay/powerups/pu_type.h"

namespace Corvane::Stavoro {

/// The player's stock of one power-up, named "powerUp_" and the type's name.
struct PUSave final : ISaveObject {
    static constexpr int UNSET_AMOUNT = -1;

    int Amount = UNSET_AMOUNT; ///< Given the power-up's default amount when the record is bound.
    bool IsUnlocked = false;   ///< The unlock panel has presented it, and will not again.

    /// "powerUp_Hint" and so on.
    static std::string SaveName(PUType type);

    template <class Visitor>
    void Fields(Visitor& field) {
        field("Amount", Amount, AtLeast(0));
        field("IsUnlocked", IsUnlocked);
    }
};

} // namespace Corvane::Stavoro

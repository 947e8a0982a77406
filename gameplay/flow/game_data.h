#pragma once

#include "framework/common.h"

namespace Corvane {

/// The two switches of the game's mode. Whoever depends on them reads them at the moment they act, so a
/// change takes effect with the next operation.
struct GameData {
    /// True: passengers board buses of their colour. False: three alike in the dock leave together.
    bool activateVehicles = true;

    /// True: past the last level the game draws levels to play on. False: the last level ends the list.
    bool infiniteLevels = true;

    bool ActivateVehicles() const { return activateVehicles; }
    bool InfiniteLevels() const { return infiniteLevels; }

    template <class Visitor>
    void Fields(Visitor& field) {
        field("activateVehicles", activateVehicles);
        field("infiniteLevels", infiniteLevels);
    }
};

} // namespace Corvane

#pragma once

#include "platform/core/enum_names.h"

namespace Pellio {

/// The key of every product the game sells. The numbers are stored in the settings.
enum class ProductKeyType {
    NoAds = 0,
    StarterPack = 1,
    GoldSmall = 2,
    GoldMedium = 3,
    GoldBig = 4,
    PUPack = 5,
    TodaysPack = 6,
    MountainPack = 7,
    MasterPack = 8,
    GoldBag = 9,
};
ENUM_NAMES(ProductKeyType, NoAds, StarterPack, GoldSmall, GoldMedium, GoldBig, PUPack, TodaysPack,
           MountainPack, MasterPack, GoldBag);

} // namespace Pellio

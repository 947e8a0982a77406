#pragma once

// The kinds of season missions and of their rewards. Files store them as their numbers.

#include "framework/common.h"
#include "platform/core/enum_names.h"

namespace Pellio {
inline namespace ChallengesEnums {

/// Which mission definition a generated mission uses.
enum class ChallengeTypeEnum {
    CH_1 = 0,
    CH_2,
    CH_3,
    CH_4,
    CH_5,
    CH_6,
    CH_7,
    CH_8,
    CH_9,
    CH_10,
    CH_11,
    CH_12,
    CH_13,
    CH_14,
    CH_15,
    PLAY_CH = 1001,
};
ENUM_NAMES(ChallengeTypeEnum, CH_1, CH_2, CH_3, CH_4, CH_5, CH_6, CH_7, CH_8, CH_9, CH_10, CH_11, CH_12,
           CH_13, CH_14, CH_15, PLAY_CH);

/// Collect passengers of one colour, or win levels.
enum class PlayTypeEnum { COLLECT = 0, PLAY = 1 };
ENUM_NAMES(PlayTypeEnum, COLLECT, PLAY);

enum class RewardTypeEnum { Coins = 0, Life = 1, Undo = 1001, Shuffle = 1002, Hint = 1003, ExtraSlot = 1004 };
ENUM_NAMES(RewardTypeEnum, Coins, Life, Undo, Shuffle, Hint, ExtraSlot);

} // namespace ChallengesEnums
} // namespace Pellio

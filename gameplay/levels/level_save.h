#pragma once

#include "framework/save/save_object.h"

namespace Corvane::Stavoro {

/// The player's progress through the levels. Every number counts from 0.
struct LevelSave final : ISaveObject {
    static constexpr std::string_view SAVE_NAME = "level";

    int MaxReachedLevelIndex = 0;      ///< The highest display number so far.
    int RealLevelNumber = 0;           ///< Which level of the database is being played.
    int DisplayLevelNumber = 0;        ///< The player's own count, which runs on past the database's end.
    bool ReplayingLevelAgain = false;  ///< From a loss, a replay or a quit until the next win or level.
    bool IsPlayingRandomLevel = false; ///< The real level was drawn, and stays the same for a retry.
    int LastPlayerLevelIndex = -1;     ///< The level of the database that the last load chose.

    /// Far past what anybody plays, and far enough below the integers' end that a count can go on.
    static constexpr int MAX_LEVEL_NUMBER = 1'000'000;

    template <class Visitor>
    void Fields(Visitor& field) {
        constexpr auto LEVEL = Between(0, MAX_LEVEL_NUMBER);
        constexpr auto LEVEL_OR_NONE = Between(-1, MAX_LEVEL_NUMBER);
        field("MaxReachedLevelIndex", MaxReachedLevelIndex, LEVEL);
        field("RealLevelNumber", RealLevelNumber, LEVEL_OR_NONE);
        field("DisplayLevelNumber", DisplayLevelNumber, LEVEL);
        field("ReplayingLevelAgain", ReplayingLevelAgain);
        field("IsPlayingRandomLevel", IsPlayingRandomLevel);
        field("LastPlayerLevelIndex", LastPlayerLevelIndex, LEVEL_OR_NONE);
    }
};

} // namespace Corvane::Stavoro

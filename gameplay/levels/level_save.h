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

    template <class Visitor>
    void Fields(Visitor& field) {
        field("MaxReachedLevelIndex", MaxReachedLevelIndex);
        field("RealLevelNumber", RealLevelNumber);
        field("DisplayLevelNumber", DisplayLevelNumber);
        field("ReplayingLevelAgain", ReplayingLevelAgain);
        field("IsPlayingRandomLevel", IsPlayingRandomLevel);
        field("LastPlayerLevelIndex", LastPlayerLevelIndex);
    }
};

} // namespace Corvane::Stavoro

#pragma once

// A returning player whom the ranking tests and the gallery share.

#include "live/profile/user_data.h"
#include "live/ranking/rank_loaders.h"
#include "platform/core/preferences.h"
#include "tests/player/player.h"

namespace Testing {

/// Some weeks in, named Mira, in the middle of this week, so that opening a board rolls nothing over.
inline PlayerSetup KeenPlayer() {
    return {.beforeLaunch = [] {
        if (Preferences::HasKey(UserDataPrefs::USER_DATA_KEY)) return;
        UserData profile;
        profile.UserId = "REAL_0123456789abcdef";
        profile.UserName = "Mira";
        profile.ProfileId = 9;
        profile.WeeklyScore = 23;
        profile.AllTimeScore = 64;
        UserDataPrefs::SaveUserData(profile);
        WeeklyRankingPrefs::SaveWeekEndTimestamp(WeeklyRankLoader::GetWeekEnd());
        WeeklyRankingPrefs::SavePosition(WeeklyRankLoader::TOTAL_LIST_SIZE_FOR_WEEKLY);
    }};
}

} // namespace Testing

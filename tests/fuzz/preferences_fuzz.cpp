// The preferences file, and the values the game keeps in it as JSON texts: a damaged file counts as
// empty, every key gives a value of its type or its fallback, and what is set and saved reads back.

#include "gameplay/difficulty/game_difficulty.h"
#include "live/profile/user_data.h"
#include "monetisation/promo/promo_preferences.h"
#include "platform/core/preferences.h"
#include "tests/fuzz/fuzz_launch.h"

using namespace Platform;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const char* const KEYS[] = {"levelStatusMap",
                                       "USER_DATA",
                                       "WeekEndTimestamp",
                                       "SessionCount",
                                       "VisitedAppsData",
                                       "LastShownPromoTime",
                                       "FIRST_LAUNCH",
                                       "timeOfRating",
                                       "REMOTE_CONFIG_REFRESH_TIME_KEY",
                                       ""};
    {
        const Fuzzing::FuzzLaunch launch;
        Fuzzing::FuzzLaunch::Place("preferences.json", Fuzzing::Text(data, size));
        for (const char* key : KEYS) {
            Preferences::GetInt(key, 7);
            Preferences::GetFloat(key, 7);
            Preferences::GetString(key, "seven");
            Preferences::HasKey(key);
        }
        // The values that hold JSON texts of their own, each as its owner reads it.
        const std::string text(Fuzzing::Text(data, size));
        for (const char* key : {"USER_DATA", "levelStatusMap", "levelWithSpecialEffects", "InstallTimeStamp"})
            Preferences::SetString(key, text);
        Pellio::UserDataPrefs::LoadUserData();
        Pellio::AppsStoreVisitedList::FromJson(text);
        Pellio::PopupPreferenceManager::GetInstallTime();
        Corvane::Stavoro::GameDifficulty::LoadLevelStatusMap();
        Corvane::Stavoro::GameDifficulty::LoadLevelWithSpecialEffects();
        Corvane::Stavoro::GameDifficulty::UpdateLevelStatus(3, 1);
        Corvane::Stavoro::GameDifficulty::IsDisableSpecialEffects(3);
        Preferences::SetInt("SessionCount", int(size));
        Preferences::Save();
    }
    const Fuzzing::FuzzLaunch again(false);
    Fuzzing::Require(Preferences::GetInt("SessionCount") == int(size));
    return 0;
}

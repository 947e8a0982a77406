// The player's profile: made at the first start, completed when a part is missing, and made afresh when
// the stored one cannot be read.

#include "gameplay/flow/game_controller.h"
#include "live/profile/profile_images.h"
#include "live/profile/user_data.h"
#include "platform/core/preferences.h"
#include "tests/player/player.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using Corvane::GameController;

// A new avatar is drawn from a set, so a test can check only that the id belongs to MALE_PROFILES,
// not which one came out.
bool IsMale(int id) {
    return std::ranges::find(ProfileImages::MALE_PROFILES, id) != ProfileImages::MALE_PROFILES.end();
}

// The name is "Player_" and the last four characters of the id: "REAL_0123456789abcdef" gives
// "Player_cdef". The stored copy and the one GameController holds must agree on it.
TEST(Profile, TheFirstStartMakesAndStoresOne) {
    Player player;
    const std::optional<UserData> stored = UserDataPrefs::LoadUserData();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->UserId, "REAL_0123456789abcdef");
    EXPECT_EQ(stored->UserName, "Player_cdef");
    EXPECT_TRUE(IsMale(stored->ProfileId)) << stored->ProfileId;
    EXPECT_EQ(stored->WeeklyScore, 0);
    EXPECT_EQ(GameController::UserProfileData().UserName, "Player_cdef");
}

TEST(Profile, AStoredOneIsKeptAndOnlyItsMissingPartsAreFilled) {
    struct Case {
        std::string stored;
        std::string name;
        // Above zero, the exact avatar expected; -1 stands for one that is drawn, which passes if
        // IsMale accepts it.
        int profileId;
        int allTime;
    };
    const Case cases[] = {
        {R"({"UserId":"REAL_x","UserName":"Zoë","ProfileId":3,"WeeklyScore":4,"AllTimeScore":17})", "Zoë", 3,
         17},
        // A missing avatar is drawn; a missing name takes the id's last characters.
        {R"({"UserId":"REAL_L_ab","UserName":"","ProfileId":0,"WeeklyScore":0,"AllTimeScore":9})",
         "Player_L_ab", -1, 9},
        // A short id is taken whole.
        {R"({"UserId":"ab","UserName":"","ProfileId":2,"AllTimeScore":9})", "Player_ab", 2, 9},
    };
    for (const Case& c : cases) {
        Player player{{.beforeLaunch = [&] {
            // Written only while the key is absent, so a profile that is already stored is not
            // overwritten by the case's text.
            if (!Preferences::HasKey(UserDataPrefs::USER_DATA_KEY))
                Preferences::SetString(UserDataPrefs::USER_DATA_KEY, c.stored);
        }}};
        const UserData& live = GameController::UserProfileData();
        EXPECT_EQ(live.UserName, c.name);
        if (c.profileId > 0)
            EXPECT_EQ(live.ProfileId, c.profileId);
        else
            EXPECT_TRUE(IsMale(live.ProfileId));
        EXPECT_EQ(live.AllTimeScore, c.allTime);
        // The filled-in name must reach the preferences too, or the next start would find it
        // missing again.
        EXPECT_EQ(UserDataPrefs::LoadUserData()->UserName, live.UserName);
    }
}

TEST(Profile, AnUnreadableStoredOneGivesANewProfile) {
    Player player{{.beforeLaunch = [] {
        // The text breaks off inside a string, so it is no valid JSON. One error is logged, and
        // the profile comes out with the same id and name as at a first start.
        Preferences::SetString(UserDataPrefs::USER_DATA_KEY, "{\"UserId\": \"REAL_");
    }}};
    EXPECT_EQ(player.log.TakeErrors("The stored profile cannot be read"), 1);
    EXPECT_EQ(GameController::UserProfileData().UserName, "Player_cdef");
    EXPECT_EQ(UserDataPrefs::LoadUserData()->UserId, "REAL_0123456789abcdef");
}

TEST(Profile, NamesAreCountedInCharacters) {
    EXPECT_EQ(CharacterCount("Ana"), 3);
    // In UTF-8 this is four bytes but three characters, and the Japanese name below is nine bytes
    // for three, so a count of bytes would fail here.
    EXPECT_EQ(CharacterCount("Zoë"), 3);
    EXPECT_EQ(CharacterCount("Łucja"), 5);
    EXPECT_EQ(CharacterCount("ナナミ"), 3);
}

} // namespace
} // namespace Testing

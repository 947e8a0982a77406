#pragma once

// The player's one profile: who they are on the boards, and how many levels they have won.
//
// Invariant: whoever changes the live profile (`GameController::UserProfileData`) then stores it with
// `UserDataPrefs::SaveUserData`, so the stored record and the live one never drift apart.

#include "framework/common.h"

#include <optional>
#include <string>

namespace Pellio {

/// The stored form lists these five members in this order, strings first.
struct UserData {
    std::string UserId;   ///< "REAL_" and the device's identifier.
    std::string UserName; ///< Shown as typed: plain text, never markup.
    int ProfileId = 0;    ///< The avatar, 1 to 19; 0 while none is chosen.
    int WeeklyScore = 0;  ///< Levels won since the ranking week began.
    int AllTimeScore = 0; ///< Levels won in all.

    UserData() = default;
    UserData(const UserData& other) = default;
    UserData& operator=(const UserData& other) = default;

    UserData ToUserData() const { return *this; }

    template <class Visitor>
    void Fields(Visitor& field) {
        field("UserId", UserId);
        field("UserName", UserName);
        field("ProfileId", ProfileId);
        field("WeeklyScore", WeeklyScore);
        field("AllTimeScore", AllTimeScore);
    }
};

class UserDataPrefs {
public:
    static constexpr std::string_view USER_DATA_KEY = "USER_DATA";

    /// Writes the record and flushes the preferences to disk.
    static void SaveUserData(const UserData& userData);

    /// None when nothing is stored. A stored text that cannot be read is logged and also gives none, so
    /// the game makes a new profile rather than failing to start.
    static std::optional<UserData> LoadUserData();
};

/// The number of characters (code points) of a UTF-8 text, which is what the name rules count.
int CharacterCount(std::string_view text);

} // namespace Pellio

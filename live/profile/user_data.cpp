/*
 * Stores the profile as JSON under one preferences key, passing it through ToUserData both ways,
 * and counts characters in UTF-8 text. A missing or unreadable profile loads as nullopt.
 */
#include "live/profile/user_data.h"

#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/preferences.h"

namespace Pellio {

void UserDataPrefs::SaveUserData(const UserData& userData) {
    const UserData copy = userData.ToUserData();
    Preferences::SetString(USER_DATA_KEY, ToJson(copy));
    Preferences::Save();
}

std::optional<UserData> UserDataPrefs::LoadUserData() {
    if (!Preferences::HasKey(USER_DATA_KEY)) return std::nullopt;
    try {
        return FromJson<UserData>(Preferences::GetString(USER_DATA_KEY), "The stored profile").ToUserData();
    } catch (const JsonError& error) {
        Log::Error("The stored profile cannot be read, so a new one is made: {}", error.what());
        return std::nullopt;
    }
}

// For the bytes C3 A9, one accented letter, C3 counts and A9 does not, giving 1. Empty text gives
// 0.
int CharacterCount(std::string_view text) {
    int count = 0;
    // Every byte but a continuation byte (10xxxxxx) starts a character.
    for (const char byte : text)
        if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80) ++count;
    return count;
}

} // namespace Pellio

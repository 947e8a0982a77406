#pragma once

#include <string>
#include <string_view>

namespace Platform {

/// Small values by key, kept in the persistent folder; for the main thread. A key holds one value, and
/// asking for it as another type gives the fallback. A damaged file is kept aside and counts as empty.
class Preferences {
public:
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);

    /// Writes the changes, if there are any; the application does so too when it loses focus, pauses or
    /// quits. A failure is logged, and the next call tries again.
    static void Save();
};

} // namespace Platform

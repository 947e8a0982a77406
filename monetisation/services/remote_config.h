#pragma once

// Tuning values that can be changed from outside. The remote service answers on worker threads; the
// values are copied into the preferences on the main thread, through the dispatcher, where the game
// reads them. Until a copy has happened the readers get their defaults.

#include "framework/common.h"
#include "platform/core/event.h"

#include <any>
#include <map>
#include <mutex>
#include <string>

namespace Platform {
class RemoteConfigService;
}

namespace Pellio {

struct RemoteConfigKeys {
    static constexpr char REMOTE_CONFIG_REFRESH_TIME_IN_HOURS[] = "REMOTE_CONFIG_REFRESH_TIME_IN_HOURS";
    static constexpr char TOTAL_GAMES_FOR_DIFFICULTY[] = "TOTAL_GAMES_FOR_DIFFICULTY";
    static constexpr char GAMES_LOST_COUNT_FOR_DIFFICULTY[] = "GAMES_LOST_COUNT_FOR_DIFFICULTY";
};

struct RemoteConfigDefaultValues {
    /// What the remote service is told to answer before it has fetched anything.
    static std::map<std::string, std::any> GetDefaults();
};

/// The copied values, read by the game. Each setter saves the preferences at once.
class RemoteConfigPreferences {
public:
    static constexpr char REMOTE_CONFIG_REFRESH_TIME_KEY[] = "REMOTE_CONFIG_REFRESH_TIME_KEY";
    static constexpr char TOTAL_GAMES_FOR_DIFFICULTY_KEY[] = "TOTAL_GAMES_FOR_DIFFICULTY_KEY";
    static constexpr char GAMES_LOST_COUNT_FOR_DIFFICULTY_KEY[] = "GAMES_LOST_COUNT_FOR_DIFFICULTY_KEY";

    static RemoteConfigPreferences& Instance();

    void SetRemoteConfigRefreshTimeInHrs(int hours);
    void SetTotalGamesForDifficulty(int games);
    void SetGamesLostCountForDifficulty(int games);
    int GetRemoteConfigRefreshTimeInHrs() const;
    int GetTotalGamesForDifficulty() const;
    int GetGamesLostCountForDifficulty() const;
};

/// Sets the defaults, fetches, activates and has the values copied, each step once the one before has
/// answered. A failed fetch still activates and copies what the service holds.
class RemoteConfigManager : public std::enable_shared_from_this<RemoteConfigManager> {
public:
    /// Raised on the worker thread once the values are activated. Adding and removing are thread-safe.
    void AddOnComplete(std::function<void()> listener);
    void ClearOnComplete();

    void InitializeRemoteConfig(Platform::RemoteConfigService& app);
    void FetchDataIfNeeded(Platform::RemoteConfigService& app);

    /// Main thread: copies the three values into the preferences.
    static void UpdatePreferences(Platform::RemoteConfigService& app);
    void OnFetchComplete();

private:
    std::mutex listenersLock;
    std::vector<std::function<void()>> onComplete;
};

} // namespace Pellio

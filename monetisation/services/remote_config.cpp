/*
 * Moves tuning values from the remote service into the preferences. InitializeRemoteConfig starts
 * a chain of callbacks: defaults, fetch, activation, then a copy queued on the main-thread
 * dispatcher. The getters read only the preferences, so they never wait for the service and work
 * before the chain has finished. Completion listeners are kept under their own lock, because they
 * may be added and called on different threads.
 */
#include "monetisation/services/remote_config.h"

#include "monetisation/services/main_thread_dispatcher.h"
#include "platform/core/launch.h"
#include "platform/core/log.h"
#include "platform/core/preferences.h"
#include "platform/services/remote_config.h"

#include <limits>

namespace Pellio {
namespace {

using Platform::RemoteConfigService;

constexpr int REFRESH_TIME_DEFAULT_REMOTE = 0;
// Read when nothing has been stored yet, so the getter gives 4 before the first copy. If the
// service then answers with its own default, 0 is stored and the getter gives 0 from then on.
constexpr int REFRESH_TIME_DEFAULT_READ = 4;
constexpr int TOTAL_GAMES_DEFAULT = 8;
constexpr int GAMES_LOST_DEFAULT = 2;

/// Every fetch asks for the newest values.
constexpr int FETCH_CACHE_AGE_HOURS = 0;

void Store(std::string_view key, int value) {
    Preferences::SetInt(key, value);
    Preferences::Save();
}

/// The service's 64-bit value as the preference's 32 bits; one that does not fit is refused.
int ToPreference(int64_t value, std::string_view key) {
    // The check comes before the cast, which would otherwise change the number silently:
    // 2147483647 passes, 3000000000 throws. UpdatePreferences catches the exception.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        throw std::out_of_range(fmt::format("{} is out of range: {}", key, value));
    return static_cast<int>(value);
}

} // namespace

std::map<std::string, std::any> RemoteConfigDefaultValues::GetDefaults() {
    // Each value must be held as an int, because InitializeRemoteConfig unpacks it with
    // any_cast<int>; any other type, even int64_t, would throw there.
    return {{RemoteConfigKeys::REMOTE_CONFIG_REFRESH_TIME_IN_HOURS, REFRESH_TIME_DEFAULT_REMOTE},
            {RemoteConfigKeys::TOTAL_GAMES_FOR_DIFFICULTY, TOTAL_GAMES_DEFAULT},
            {RemoteConfigKeys::GAMES_LOST_COUNT_FOR_DIFFICULTY, GAMES_LOST_DEFAULT}};
}

RemoteConfigPreferences& RemoteConfigPreferences::Instance() {
    return Launch::State<RemoteConfigPreferences>();
}

void RemoteConfigPreferences::SetRemoteConfigRefreshTimeInHrs(int hours) {
    Store(REMOTE_CONFIG_REFRESH_TIME_KEY, hours);
}

void RemoteConfigPreferences::SetTotalGamesForDifficulty(int games) {
    Store(TOTAL_GAMES_FOR_DIFFICULTY_KEY, games);
}

void RemoteConfigPreferences::SetGamesLostCountForDifficulty(int games) {
    Store(GAMES_LOST_COUNT_FOR_DIFFICULTY_KEY, games);
}

int RemoteConfigPreferences::GetRemoteConfigRefreshTimeInHrs() const {
    return Preferences::GetInt(REMOTE_CONFIG_REFRESH_TIME_KEY, REFRESH_TIME_DEFAULT_READ);
}

int RemoteConfigPreferences::GetTotalGamesForDifficulty() const {
    return Preferences::GetInt(TOTAL_GAMES_FOR_DIFFICULTY_KEY, TOTAL_GAMES_DEFAULT);
}

int RemoteConfigPreferences::GetGamesLostCountForDifficulty() const {
    return Preferences::GetInt(GAMES_LOST_COUNT_FOR_DIFFICULTY_KEY, GAMES_LOST_DEFAULT);
}

void RemoteConfigManager::AddOnComplete(std::function<void()> listener) {
    std::scoped_lock lock(listenersLock);
    onComplete.push_back(std::move(listener));
}

void RemoteConfigManager::ClearOnComplete() {
    std::scoped_lock lock(listenersLock);
    onComplete.clear();
}

void RemoteConfigManager::InitializeRemoteConfig(RemoteConfigService& app) {
    std::map<std::string, int64_t> defaults;
    for (const auto& [key, value] : RemoteConfigDefaultValues::GetDefaults())
        defaults[key] = std::any_cast<int>(value);
    // The callback holds a shared pointer, so the manager lives until the service has answered;
    // the manager must therefore be owned by a shared_ptr. The service is captured by reference
    // and has to outlive the whole chain.
    app.SetDefaults(defaults, [self = shared_from_this(), &app] {
        Log::Info("Zarnel Remote Config defaults set.");
        self->FetchDataIfNeeded(app);
    });
}

// Fetches on every call; the stored refresh time is not consulted here.
void RemoteConfigManager::FetchDataIfNeeded(RemoteConfigService& app) {
    // Whatever the fetch brought, activation follows: it then serves what the service already holds.
    app.Fetch(FETCH_CACHE_AGE_HOURS, [self = shared_from_this(), &app](bool) {
        app.Activate([self, &app](bool) {
            Log::Info("Zarnel Remote Config activated.");
            // Only queued here: the preferences change when the dispatcher next drains its queue,
            // which may be after the listeners have been called.
            MainThreadDispatcher::Enqueue([&app] { UpdatePreferences(app); });
            self->OnFetchComplete();
        });
    });
}

void RemoteConfigManager::UpdatePreferences(RemoteConfigService& app) {
    // The values are stored one after another, so a failure keeps the earlier ones. If the second
    // is out of range, the first is already saved and the third keeps its old value.
    try {
        RemoteConfigPreferences& preferences = RemoteConfigPreferences::Instance();
        preferences.SetRemoteConfigRefreshTimeInHrs(
            ToPreference(app.GetInt(RemoteConfigKeys::REMOTE_CONFIG_REFRESH_TIME_IN_HOURS),
                         RemoteConfigKeys::REMOTE_CONFIG_REFRESH_TIME_IN_HOURS));
        preferences.SetTotalGamesForDifficulty(
            ToPreference(app.GetInt(RemoteConfigKeys::TOTAL_GAMES_FOR_DIFFICULTY),
                         RemoteConfigKeys::TOTAL_GAMES_FOR_DIFFICULTY));
        preferences.SetGamesLostCountForDifficulty(
            ToPreference(app.GetInt(RemoteConfigKeys::GAMES_LOST_COUNT_FOR_DIFFICULTY),
                         RemoteConfigKeys::GAMES_LOST_COUNT_FOR_DIFFICULTY));
    } catch (const std::exception& error) {
        Log::Error("Zarnel Crash while setting values: {}", error.what());
    }
}

void RemoteConfigManager::OnFetchComplete() {
    std::vector<std::function<void()>> listeners;
    {
        std::scoped_lock lock(listenersLock);
        // Copied so that the listeners run without the lock. The mutex is not recursive, so a
        // listener calling AddOnComplete or ClearOnComplete would otherwise deadlock; one added
        // during the calls waits for the next completion.
        listeners = onComplete;
    }
    for (const auto& listener : listeners)
        if (listener) listener();
}

} // namespace Pellio

#pragma once

// Remote values without a network: they come from an optional file in the persistent folder, read when
// they are fetched. A missing file means no new values; a damaged one is logged and counts as missing.
// Every answer comes from a worker thread, as the real service's do.

#include "platform/desktop/answering_thread.h"
#include "platform/services/remote_config.h"

#include <mutex>

namespace Platform {

class LocalRemoteConfig final : public RemoteConfigService {
public:
    /// A JSON object of integers, in the persistent folder.
    static constexpr char FILE_NAME[] = "remote_config.json";

    ~LocalRemoteConfig() override;

    void CheckDependencies(std::function<void(int status)> done) override;
    void SetDefaults(const std::map<std::string, int64_t>& defaults, std::function<void()> done) override;
    void Fetch(int cacheAgeHours, std::function<void(bool fetched)> done) override;
    void Activate(std::function<void(bool changed)> done) override;
    int64_t GetInt(const std::string& key) const override;

    /// What `CheckDependencies` answers.
    void SetDependencyStatus(int status);

    /// Its answers, which tests hold back, double or wait for.
    AnsweringThread& Answers() { return answers; }

private:
    mutable std::mutex mutex;
    int dependencyStatus = DEPENDENCIES_AVAILABLE;
    std::map<std::string, int64_t> defaults;
    std::map<std::string, int64_t> fetched;
    std::map<std::string, int64_t> active;
    /// Last, so that it stops before the state its answers use goes.
    AnsweringThread answers;
};

/// A messaging service that hands out one token made on this device, from a thread of its own.
class LocalMessaging final : public MessagingService {
public:
    explicit LocalMessaging(std::string token) : token(std::move(token)) {}
    ~LocalMessaging() override;

    void SetTokenListener(std::function<void(const std::string& token)> listener) override;

    /// As the service does when it renews the token.
    void RefreshToken(std::string newToken);
    AnsweringThread& Answers() { return deliveries; }

private:
    void Deliver();

    std::mutex mutex;
    std::string token;
    std::function<void(const std::string&)> listener;
    AnsweringThread deliveries;
};

} // namespace Platform

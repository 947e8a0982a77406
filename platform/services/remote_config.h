#pragma once

// The outside services of the analytics family: the check that they can run here, remote tuning values,
// and the messaging token. Every `done` and token callback may run on a thread of the service's own.

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace Platform {

class RemoteConfigService {
public:
    static constexpr int DEPENDENCIES_AVAILABLE = 0;

    virtual ~RemoteConfigService() = default;

    /// Answers `DEPENDENCIES_AVAILABLE` or another status.
    virtual void CheckDependencies(std::function<void(int status)> done) = 0;

    virtual void SetDefaults(const std::map<std::string, int64_t>& defaults, std::function<void()> done) = 0;

    /// Fetches values that are older than `cacheAgeHours`; `done` hears whether new values came.
    virtual void Fetch(int cacheAgeHours, std::function<void(bool fetched)> done) = 0;

    /// Makes the fetched values the ones read; `done` hears whether any changed.
    virtual void Activate(std::function<void(bool changed)> done) = 0;

    /// The active value, else the default, else 0.
    virtual int64_t GetInt(const std::string& key) const = 0;
};

/// Push messaging: the token that addresses this install, given now and again whenever it changes.
class MessagingService {
public:
    virtual ~MessagingService() = default;
    virtual void SetTokenListener(std::function<void(const std::string& token)> listener) = 0;
};

} // namespace Platform

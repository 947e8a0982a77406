/*
 * Serves integer settings from a local file in the steps of a remote service, and passes a
 * messaging token to a listener. Fetch reads the file into a waiting set, Activate merges that set
 * into the live values, and GetInt looks there before the defaults. Fetched values therefore stay
 * invisible until Activate has run on the answering thread. The messaging half sends the current
 * token whenever the token or its listener changes.
 */
#include "platform/desktop/local_remote_config.h"

#include "platform/core/files.h"
#include "platform/core/json_value.h"
#include "platform/core/log.h"

#include <utility>

namespace Platform {
namespace {

/// The values of the file; none when it is missing, and none with a warning when it is damaged.
std::optional<std::map<std::string, int64_t>> ReadValuesFile() {
    const std::string path = Files::PersistentPath(LocalRemoteConfig::FILE_NAME);
    try {
        if (!Files::Exists(path)) return std::nullopt;
        const JsonValue root = JsonValue::Parse(Files::Read(path));
        if (root.kind != JsonValue::Kind::Object) throw JsonError("not an object");
        std::map<std::string, int64_t> values;
        for (const JsonValue& member : root.items) {
            // One wrong member rejects the whole file: {"a": 1, "b": "x"} yields no values, not
            // just `a`.
            if (member.kind != JsonValue::Kind::Integer) throw JsonError(member.name + " is not an integer");
            values[member.name] = member.integer;
        }
        return values;
    } catch (const std::exception& error) {
        Log::Warning("[Remote Config]: {} is damaged and is ignored: {}", LocalRemoteConfig::FILE_NAME,
                     error.what());
        return std::nullopt;
    }
}

} // namespace

LocalRemoteConfig::~LocalRemoteConfig() {
    answers.Stop();
}

void LocalRemoteConfig::SetDependencyStatus(int status) {
    std::scoped_lock lock(mutex);
    dependencyStatus = status;
}

void LocalRemoteConfig::CheckDependencies(std::function<void(int)> done) {
    answers.Post([this, done = std::move(done)] {
        int status = 0;
        {
            std::scoped_lock lock(mutex);
            // Read when the answer runs, so a status set while the answer is still waiting is the
            // one reported.
            status = dependencyStatus;
        }
        done(status);
    });
}

void LocalRemoteConfig::SetDefaults(const std::map<std::string, int64_t>& values,
                                    std::function<void()> done) {
    {
        std::scoped_lock lock(mutex);
        defaults = values;
    }
    answers.Post(std::move(done));
}

void LocalRemoteConfig::Fetch(int, std::function<void(bool)> done) {
    // The file is read on the answering thread, as a download would be.
    answers.Post([this, done = std::move(done)] {
        // Read before taking the lock, so GetInt never waits for the disk. A missing or damaged
        // file reports false and keeps the set fetched earlier.
        const auto values = ReadValuesFile();
        if (values) {
            std::scoped_lock lock(mutex);
            fetched = *values;
        }
        done(values.has_value());
    });
}

void LocalRemoteConfig::Activate(std::function<void(bool)> done) {
    answers.Post([this, done = std::move(done)] {
        bool changed = false;
        {
            std::scoped_lock lock(mutex);
            // Compared before the merge, which would hide the difference. With nothing active and
            // {a: 5} fetched, the first call reports true and a repeat reports false. Keys absent
            // from the fetched set keep their active value.
            changed = !fetched.empty() && fetched != active;
            for (const auto& [key, value] : fetched) active[key] = value;
        }
        done(changed);
    });
}

int64_t LocalRemoteConfig::GetInt(const std::string& key) const {
    std::scoped_lock lock(mutex);
    if (const auto found = active.find(key); found != active.end()) return found->second;
    if (const auto found = defaults.find(key); found != defaults.end()) return found->second;
    // An unknown key reads the same as a stored 0.
    return 0;
}

LocalMessaging::~LocalMessaging() {
    deliveries.Stop();
}

void LocalMessaging::SetTokenListener(std::function<void(const std::string&)> newListener) {
    {
        std::scoped_lock lock(mutex);
        listener = std::move(newListener);
    }
    // Called after the lock has ended, because Deliver takes the same non-recursive mutex.
    Deliver();
}

void LocalMessaging::RefreshToken(std::string newToken) {
    {
        std::scoped_lock lock(mutex);
        token = std::move(newToken);
    }
    Deliver();
}

void LocalMessaging::Deliver() {
    std::scoped_lock lock(mutex);
    if (!listener) return;
    // Posting under the lock queues deliveries in the order of the changes, so an older token
    // cannot arrive last. The job works on copies and needs no lock, so the listener may itself
    // call RefreshToken.
    deliveries.Post([callback = listener, value = token] { callback(value); });
}

} // namespace Platform

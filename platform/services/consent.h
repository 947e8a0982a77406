#pragma once

// The outside service that asks the player's consent to ads. Its callbacks may come from a thread of
// its own.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

class ConsentService {
public:
    enum class DebugGeography { Disabled = 0, EEA = 1, NotEEA = 2 };

    /// Whether the privacy options must be reachable from the game's settings.
    enum class PrivacyOptionsRequirement { Unknown = 0, Required = 1, NotRequired = 2 };

    struct Request {
        bool tagForUnderAgeOfConsent = false;
        bool debug = false;
        DebugGeography debugGeography = DebugGeography::Disabled;
        std::vector<std::string> testDeviceHashedIds;
    };

    /// Empty when the step succeeded.
    using Done = std::function<void(const std::optional<std::string>& error)>;

    virtual ~ConsentService() = default;

    /// True when the consent gathered so far allows ads to be asked for.
    virtual bool CanRequestAds() const = 0;
    virtual PrivacyOptionsRequirement PrivacyOptionsRequirementStatus() const = 0;

    /// Refreshes what the player has agreed to and what the law asks for here.
    virtual void Update(const Request& request, Done done) = 0;

    /// Shows the form when the law asks for one; `done` hears of its dismissal, or at once without a form.
    virtual void LoadAndShowFormIfRequired(Done done) = 0;

    /// Forgets the consent, so that the form comes again.
    virtual void Reset() = 0;
};

} // namespace Platform

#include "platform/desktop/local_consent.h"

namespace Platform {

LocalConsent::~LocalConsent() {
    answers.Stop();
}

bool LocalConsent::CanRequestAds() const {
    std::scoped_lock lock(mutex);
    return canRequestAds;
}

ConsentService::PrivacyOptionsRequirement LocalConsent::PrivacyOptionsRequirementStatus() const {
    std::scoped_lock lock(mutex);
    if (!isUpdated) return PrivacyOptionsRequirement::Unknown;
    return formRequired ? PrivacyOptionsRequirement::Required : PrivacyOptionsRequirement::NotRequired;
}

void LocalConsent::Update(const Request& request, Done done) {
    {
        std::scoped_lock lock(mutex);
        wasDebugRequest = request.debug;
    }
    answers.Post([this, done = std::move(done)] {
        std::optional<std::string> error;
        {
            std::scoped_lock lock(mutex);
            error = updateError;
            if (!error) {
                isUpdated = true;
                if (!formRequired) canRequestAds = true;
            }
        }
        done(error);
    });
}

void LocalConsent::LoadAndShowFormIfRequired(Done done) {
    answers.Post([this, done = std::move(done)] {
        std::optional<std::string> error;
        {
            std::scoped_lock lock(mutex);
            if (formRequired && !canRequestAds) {
                if (formAnswer == FormAnswer::Error) error = "The form could not be shown";
                if (formAnswer == FormAnswer::Agree) canRequestAds = true;
            }
        }
        done(error);
    });
}

void LocalConsent::Reset() {
    std::scoped_lock lock(mutex);
    canRequestAds = false;
    isUpdated = false;
}

bool LocalConsent::WasDebugRequest() const {
    std::scoped_lock lock(mutex);
    return wasDebugRequest;
}

} // namespace Platform

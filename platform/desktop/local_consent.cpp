#include "platform/desktop/local_consent.h"

#include "platform/core/launch.h"

namespace Platform {

LocalConsent::~LocalConsent() {
    WaitUntilIdle();
}

void LocalConsent::Answer(std::function<void()> answer) {
    bool joinAtShutdown = false;
    {
        std::scoped_lock lock(mutex);
        answers.emplace_back(std::move(answer));
        joinAtShutdown = !std::exchange(isJoinedAtShutdown, true);
    }
    // The answers reach the launch's state, so they end before it does.
    if (joinAtShutdown && Launch::IsRunning())
        Launch::OnShutdown([weak = weak_from_this()] {
            if (const auto consent = weak.lock()) consent->WaitUntilIdle();
        });
}

void LocalConsent::WaitUntilIdle() {
    // An answer may start the next step, and so another answer.
    for (;;) {
        std::vector<std::thread> running;
        {
            std::scoped_lock lock(mutex);
            running.swap(answers);
        }
        if (running.empty()) return;
        for (std::thread& answer : running) answer.join();
    }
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
    Answer([this, done = std::move(done)] {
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
    Answer([this, done = std::move(done)] {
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

#pragma once

// A consent service that needs no network. The player's answer is kept for the launch; tests choose
// whether a form is required, what the player answers and whether a step fails. Answers come from a
// thread of its own.

#include "platform/desktop/answering_thread.h"
#include "platform/services/consent.h"

#include <mutex>

namespace Platform {

class LocalConsent final : public ConsentService {
public:
    enum class FormAnswer { Agree, DismissWithoutPermission, Error };

    /// Without a form, ads may be asked for once the update has run.
    bool formRequired = false;
    FormAnswer formAnswer = FormAnswer::Agree;
    std::optional<std::string> updateError;

    ~LocalConsent() override;

    bool CanRequestAds() const override;
    PrivacyOptionsRequirement PrivacyOptionsRequirementStatus() const override;
    void Update(const Request& request, Done done) override;
    void LoadAndShowFormIfRequired(Done done) override;
    void Reset() override;

    /// Its answers, which tests hold back, double or wait for.
    AnsweringThread& Answers() { return answers; }

    /// Whether the last update asked in debug mode.
    bool WasDebugRequest() const;

private:
    mutable std::mutex mutex;
    bool canRequestAds = false;
    bool isUpdated = false;
    bool wasDebugRequest = false;
    /// Last, so that it stops before the state its answers use goes.
    AnsweringThread answers;
};

} // namespace Platform

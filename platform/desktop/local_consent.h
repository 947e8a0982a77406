#pragma once

// A consent service that needs no network. Where a form is required, the player's answer to it is kept
// in a file of the persistent folder, as a phone keeps it beside the game, and the form is not asked
// again once answered. The form is the one `askPlayer` shows; without it, tests choose what the player
// answers. Tests also choose whether a form is required and whether a step fails. Answers come from a
// thread of its own.
//
// Invariant: ads may be requested after an agreement, or where no form is required once the update has
// run; a refusal keeps them off until the consent is reset.

#include "platform/desktop/answering_thread.h"
#include "platform/services/consent.h"

#include <mutex>

namespace Platform {

class LocalConsent final : public ConsentService {
public:
    static constexpr char ANSWER_FILE[] = "test_consent.json";

    enum class FormAnswer { Agree, DismissWithoutPermission, Error };

    /// Shows the form on the main thread and calls back once with whether the player agreed.
    using PlayerPrompt = std::function<void(std::function<void(bool agree)> answer)>;

    /// Without a form, ads may be asked for once the update has run.
    bool formRequired = false;
    /// What the player answers when no prompt is given. An agreement is remembered; a dismissal is not.
    FormAnswer formAnswer = FormAnswer::Agree;
    std::optional<std::string> updateError;
    PlayerPrompt askPlayer;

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
    enum class Remembered { Nothing, Agreed, Refused };

    /// Reads the kept answer at the first call of a launch, on the main thread.
    void Recall() const;
    void Remember(bool agreed);

    mutable std::mutex mutex;
    mutable bool hasRecalled = false;
    mutable std::string answerPath;
    mutable Remembered remembered = Remembered::Nothing;
    mutable bool canRequestAds = false;
    bool isUpdated = false;
    bool wasDebugRequest = false;
    /// Last, so that it stops before the state its answers use goes.
    AnsweringThread answers;
};

} // namespace Platform

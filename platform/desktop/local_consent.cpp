/*
 * Answers consent requests from settings in memory and one small file that keeps the player's
 * choice. Recall reads that file once, and Update, the form and Reset then change the state under
 * a mutex. The form goes either to the `askPlayer` prompt or to the preset `formAnswer`, and both
 * ways store the answer before they report through the answering thread. Recall has to run before
 * Remember or Reset uses the path, since it is what fills `answerPath`.
 */
#include "platform/desktop/local_consent.h"

#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/log.h"

namespace Platform {
namespace {

/// The answer file: the player's choice on the form.
struct KeptAnswer {
    bool agreed = false;

    template <class Visitor>
    void Fields(Visitor& field) {
        field("agreed", agreed);
    }
};

} // namespace

LocalConsent::~LocalConsent() {
    answers.Stop();
}

void LocalConsent::Recall() const {
    std::scoped_lock lock(mutex);
    if (hasRecalled) return;
    // Set before the read, so a missing or damaged file is not tried again on later calls. The
    // lock is held throughout, so a concurrent caller waits for the result.
    hasRecalled = true;
    answerPath = Files::PersistentPath(ANSWER_FILE);
    if (!Files::Exists(answerPath)) return;
    try {
        remembered =
            FromJson<KeptAnswer>(Files::Read(answerPath), "The kept answer to the consent form").agreed
                ? Remembered::Agreed
                : Remembered::Refused;
    } catch (const std::exception& error) {
        Log::Warning("The kept answer to the consent form cannot be read, and the form will ask again. {}",
                     error.what());
        remembered = Remembered::Nothing;
    }
    // A kept agreement allows ads at once, even before Update has run.
    if (remembered == Remembered::Agreed) canRequestAds = true;
}

void LocalConsent::Remember(bool agreed) {
    std::string path;
    {
        std::scoped_lock lock(mutex);
        remembered = agreed ? Remembered::Agreed : Remembered::Refused;
        canRequestAds = agreed;
        path = answerPath;
    }
    try {
        // The file is written outside the lock. If writing fails, the choice still holds in memory
        // for the rest of this run.
        Files::WriteAtomically(path, ToJson(KeptAnswer{agreed}));
    } catch (const std::exception& error) {
        Log::Error("The answer to the consent form cannot be kept. {}", error.what());
    }
}

bool LocalConsent::CanRequestAds() const {
    Recall();
    std::scoped_lock lock(mutex);
    return canRequestAds;
}

ConsentService::PrivacyOptionsRequirement LocalConsent::PrivacyOptionsRequirementStatus() const {
    std::scoped_lock lock(mutex);
    if (!isUpdated) return PrivacyOptionsRequirement::Unknown;
    return formRequired ? PrivacyOptionsRequirement::Required : PrivacyOptionsRequirement::NotRequired;
}

void LocalConsent::Update(const Request& request, Done done) {
    Recall();
    {
        std::scoped_lock lock(mutex);
        wasDebugRequest = request.debug;
    }
    answers.Post([this, done = std::move(done)] {
        std::optional<std::string> error;
        {
            std::scoped_lock lock(mutex);
            error = updateError;
            // An error leaves the state untouched, so an earlier successful update still counts.
            if (!error) {
                isUpdated = true;
                if (!formRequired) canRequestAds = true;
            }
        }
        done(error);
    });
}

void LocalConsent::LoadAndShowFormIfRequired(Done done) {
    Recall();
    bool asksPlayer = false;
    {
        std::scoped_lock lock(mutex);
        asksPlayer = formRequired && remembered == Remembered::Nothing && askPlayer;
    }
    if (asksPlayer) {
        // The prompt is called without the lock, because it may answer immediately and Remember
        // takes the same mutex.
        askPlayer([this, done = std::move(done)](bool agree) mutable {
            Remember(agree);
            answers.Post([done = std::move(done)] { done(std::nullopt); });
        });
        return;
    }
    answers.Post([this, done = std::move(done)] {
        std::optional<std::string> error;
        bool agreed = false;
        {
            std::scoped_lock lock(mutex);
            // With an answer already remembered, or no form required, the job just reports
            // success. Otherwise `Agree` is stored, while `Error` and a dismissal store nothing,
            // so the next call asks again.
            if (formRequired && remembered == Remembered::Nothing) {
                if (formAnswer == FormAnswer::Error) error = "The form could not be shown";
                agreed = formAnswer == FormAnswer::Agree;
            }
        }
        // Stored before `done` runs, so a callback that checks CanRequestAds already sees the
        // agreement.
        if (agreed) Remember(true);
        done(error);
    });
}

void LocalConsent::Reset() {
    Recall();
    std::string path;
    {
        std::scoped_lock lock(mutex);
        canRequestAds = false;
        isUpdated = false;
        remembered = Remembered::Nothing;
        path = answerPath;
    }
    Files::Delete(path);
}

bool LocalConsent::WasDebugRequest() const {
    std::scoped_lock lock(mutex);
    return wasDebugRequest;
}

} // namespace Platform

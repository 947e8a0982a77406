#pragma once

// A review sheet that is only written to the log. Each step finishes a moment later on a thread of its
// own, as the store's operations do, so that the game must wait for it. Tests choose the error each step
// answers, and can hold the answers back.

#include "platform/desktop/answering_thread.h"
#include "platform/services/review.h"

#include <atomic>

namespace Platform {

class LocalReview final : public ReviewService {
public:
    int requestError = NO_ERROR;
    int launchError = NO_ERROR;
    /// How often the sheet was shown.
    std::atomic<int> launchCount = 0;

    ~LocalReview() override;

    std::shared_ptr<const Operation> RequestReviewFlow() override;
    std::shared_ptr<const Operation> LaunchReviewFlow(std::shared_ptr<const Operation> request) override;

    /// Its answers, which tests hold back or wait for.
    AnsweringThread& Answers() { return answers; }

private:
    std::shared_ptr<const Operation> FinishLater(int errorCode, bool showsSheet);

    /// Last, so that it stops before the state its answers use goes.
    AnsweringThread answers;
};

} // namespace Platform

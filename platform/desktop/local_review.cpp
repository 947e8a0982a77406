/*
 * Hands each step back as an unfinished operation and completes it later from a job posted to
 * `answers`. The finished request operation is the ticket that a launch must present.
 */
#include "platform/desktop/local_review.h"

#include "platform/core/log.h"

namespace Platform {

LocalReview::~LocalReview() {
    answers.Stop();
}

std::shared_ptr<const ReviewService::Operation> LocalReview::FinishLater(int errorCode, bool showsSheet) {
    auto operation = std::make_shared<Operation>();
    answers.Post([this, operation, errorCode, showsSheet] {
        // An answer given twice finishes its operation once.
        if (operation->isDone) return;
        if (showsSheet) {
            ++launchCount;
            Log::Info("[Review]: The store's review sheet is shown.");
        }
        // Set before `isDone`, as a reader such as `LaunchReviewFlow` looks at the error only once
        // the flag is up.
        operation->errorCode = errorCode;
        operation->isDone = true;
    });
    return operation;
}

std::shared_ptr<const ReviewService::Operation> LocalReview::RequestReviewFlow() {
    return FinishLater(requestError, false);
}

std::shared_ptr<const ReviewService::Operation>
LocalReview::LaunchReviewFlow(std::shared_ptr<const Operation> request) {
    // A null, unfinished or failed request answers -1 later, and no sheet is counted.
    if (!request || !request->isDone || request->errorCode != NO_ERROR) return FinishLater(-1, false);
    return FinishLater(launchError, launchError == NO_ERROR);
}

} // namespace Platform

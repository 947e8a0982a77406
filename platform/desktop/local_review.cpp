#include "platform/desktop/local_review.h"

#include "platform/core/log.h"

namespace Platform {
namespace {

std::shared_ptr<const ReviewService::Operation> Finished(int errorCode) {
    auto operation = std::make_shared<ReviewService::Operation>();
    operation->errorCode = errorCode;
    operation->isDone = true;
    return operation;
}

} // namespace

std::shared_ptr<const ReviewService::Operation> LocalReview::RequestReviewFlow() {
    return Finished(requestError);
}

std::shared_ptr<const ReviewService::Operation>
LocalReview::LaunchReviewFlow(std::shared_ptr<const Operation> request) {
    if (!request || request->errorCode != NO_ERROR) return Finished(-1);
    if (launchError == NO_ERROR) {
        ++launchCount;
        Log::Info("[Review]: The store's review sheet is shown.");
    }
    return Finished(launchError);
}

} // namespace Platform

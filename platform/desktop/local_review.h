#pragma once

// A review sheet that is only written to the log. Tests choose the error each step answers.

#include "platform/services/review.h"

namespace Platform {

class LocalReview final : public ReviewService {
public:
    int requestError = NO_ERROR;
    int launchError = NO_ERROR;
    int launchCount = 0;

    std::shared_ptr<const Operation> RequestReviewFlow() override;
    std::shared_ptr<const Operation> LaunchReviewFlow(std::shared_ptr<const Operation> request) override;
};

} // namespace Platform

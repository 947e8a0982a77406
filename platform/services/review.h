#pragma once

// The store's own review sheet: first a request that prepares it, then a launch that shows it. Both
// are asynchronous operations, read on the main thread.

#include <atomic>
#include <memory>

namespace Platform {

class ReviewService {
public:
    static constexpr int NO_ERROR = 0;

    struct Operation {
        std::atomic<bool> isDone = false;
        std::atomic<int> errorCode = NO_ERROR;
    };

    virtual ~ReviewService() = default;
    virtual std::shared_ptr<const Operation> RequestReviewFlow() = 0;

    /// `request` is a request that succeeded; it is used up.
    virtual std::shared_ptr<const Operation> LaunchReviewFlow(std::shared_ptr<const Operation> request) = 0;
};

} // namespace Platform

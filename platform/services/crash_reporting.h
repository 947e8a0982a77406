#pragma once

// The outside service that collects the faults a game meets in the hands of its players, so that its
// developers hear of those that are caught and handled as well as of crashes. Calls may come from any
// thread.

#include <exception>

namespace Platform {

class CrashReportingService {
public:
    virtual ~CrashReportingService() = default;

    /// A fault that was caught: the game goes on, and the service keeps a record of it.
    virtual void RecordException(const std::exception& error) = 0;
};

} // namespace Platform

#pragma once

// Stand-ins for the counting and reporting services that write what they are told to the log, and send
// nothing.

#include "platform/services/analytics.h"
#include "platform/services/crash_reporting.h"

namespace Platform {

class LogAnalytics final : public AnalyticsService {
public:
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override;
};

class LogAttribution final : public AttributionService {
public:
    void Start(const Configuration& configuration) override;

    /// The token itself is not written: it addresses this device.
    void SetPushToken(const std::string& token) override;
    void TrackAdRevenue(const AdRevenue& revenue) override;
};

class LogCrashReporting final : public CrashReportingService {
public:
    void RecordException(const std::exception& error) override;
};

} // namespace Platform

#pragma once

// The outside services that count what players do and where they came from. Calls may come from any
// thread.

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Platform {

using AnalyticsValue = std::variant<std::string, int64_t, double>;
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void LogEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
};

/// Install attribution: where the install came from, and what the ads it showed earned.
class AttributionService {
public:
    struct Configuration {
        std::string appToken;
        bool production = true;
        bool verboseLog = false;
        bool costDataInAttribution = false;
    };

    struct AdRevenue {
        std::string source;
        double revenue = 0;
        std::string currency;
        std::string network;
        std::string adUnit;
        std::string placement;
    };

    virtual ~AttributionService() = default;
    virtual void Start(const Configuration& configuration) = 0;
    virtual void SetPushToken(const std::string& token) = 0;
    virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
};

} // namespace Platform

/*
 * Turns each call into one tagged log line and keeps nothing between calls. Handled exceptions are
 * logged as errors, the rest as information.
 */
#include "platform/desktop/log_services.h"

#include "platform/core/log.h"

namespace Platform {
namespace {

// Strings are quoted so that the text "5" can be told from the number 5. `decay_t` is needed
// because `held` is a const reference, which would never match plain `std::string`.
std::string Describe(const AnalyticsValue& value) {
    return std::visit(
        [](const auto& held) -> std::string {
            if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::string>)
                return fmt::format("\"{}\"", held);
            else
                return fmt::format("{}", held);
        },
        value);
}

} // namespace

void LogAnalytics::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
    std::string text;
    // The separator goes in front of every pair but the first: a number 3 and a text easy give
    // `level=3, mode="easy"`.
    for (const auto& [key, value] : parameters)
        text += fmt::format("{}{}={}", text.empty() ? "" : ", ", key, Describe(value));
    Log::Info("[Analytics]: {} ({})", name, text);
}

void LogAttribution::Start(const Configuration& configuration) {
    Log::Info("[Attribution]: started for app {} in {}", configuration.appToken,
              configuration.production ? "production" : "sandbox");
}

void LogAttribution::SetPushToken(const std::string& token) {
    Log::Info("[Attribution]: push token set ({} characters)", token.size());
}

void LogAttribution::TrackAdRevenue(const AdRevenue& revenue) {
    Log::Info("[Attribution]: ad revenue {} {} from {} ({})", revenue.revenue, revenue.currency,
              revenue.network, revenue.adUnit);
}

void LogCrashReporting::RecordException(const std::exception& error) {
    Log::Error("[Crash Reporting]: recorded a handled fault: {}", error.what());
}

} // namespace Platform

#include "platform/core/time_span.h"

#include "platform/core/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace Platform {
namespace {

std::optional<int> ComponentOf(TimeSpan span, char letter) {
    switch (letter) {
    case 'd': return span.Days();
    case 'h': return span.Hours();
    case 'm': return span.Minutes();
    case 's': return span.Seconds();
    default: return std::nullopt;
    }
}

std::string FillPattern(TimeSpan span, std::string_view pattern) {
    std::string text;
    while (!pattern.empty()) {
        size_t length = 1;
        if (const auto component = ComponentOf(span, pattern.front())) {
            length = std::min(pattern.find_first_not_of(pattern.front()), pattern.size());
            text += fmt::format("{:0{}}", std::abs(*component), length);
        } else {
            if (pattern.front() == '\\' && pattern.size() > 1) length = 2;
            text += pattern[length - 1];
        }
        pattern.remove_prefix(length);
    }
    return text;
}

} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    constexpr auto LIMIT = double(DateTime::MAX_TICKS);
    return {std::llround(std::clamp(seconds * TICKS_PER_SECOND, -LIMIT, LIMIT))};
}

std::string TimeSpan::Format(std::string_view format) const {
    constexpr std::string_view OPENING = "{0:";
    std::string text;
    while (true) {
        const size_t start = format.find(OPENING);
        const size_t end = format.find('}', start);
        if (end == format.npos) return text.append(format);
        text += format.substr(0, start);
        text += FillPattern(*this, format.substr(0, end).substr(start + OPENING.size()));
        format.remove_prefix(end + 1);
    }
}

} // namespace Platform

/*
 * Turns minutes into whole seconds, derives each field from them and puts the fields into the
 * caller's pattern.
 */
#include "framework/utilities/time_utils.h"

#include <cmath>
#include <string_view>
#include <utility>

namespace Corvane::TimeUtils {

std::string GetFormatedTime(std::string format, float minutes) {
    // Rounded to milliseconds first, or 0.7 minutes in single precision would fall short of 42 seconds.
    const long long seconds = std::llround(double(minutes) * 60'000) / 1000;
    // Only {h} wraps at a day: 1500 minutes are 90000 seconds, so {hh} gives 25 and {h} gives 1.
    const std::pair<std::string_view, long long> fields[] = {
        {"{ss}", seconds},     {"{mm}", seconds / 60},     {"{hh}", seconds / 3600},
        {"{s}", seconds % 60}, {"{m}", seconds / 60 % 60}, {"{h}", seconds / 3600 % 24},
    };
    for (const auto& [placeholder, value] : fields)
        for (size_t at = format.find(placeholder); at != format.npos; at = format.find(placeholder, at))
            format.replace(at, placeholder.size(), std::to_string(value));
    // A pattern without placeholders comes back unchanged.
    return format;
}

} // namespace Corvane::TimeUtils

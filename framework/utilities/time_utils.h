#pragma once

#include <string>

namespace Corvane::TimeUtils {

/// Fills in a duration: {hh}, {mm} and {ss} are its totals, {h}, {m} and {s} its parts, all without padding.
std::string GetFormatedTime(std::string format, float minutes);

} // namespace Corvane::TimeUtils

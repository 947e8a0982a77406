#include "platform/core/invariant.h"

#include "platform/core/log.h"

#include <string_view>

namespace Platform {

void ReportBrokenInvariant(const char* condition, const char* file, int line) {
    // A build that goes through the compiler cache names its files from the build folder.
    std::string_view name = file;
    while (name.starts_with("../") || name.starts_with("./")) name.remove_prefix(name.find('/') + 1);
    Log::Error("Invariant broken at {}:{}: {}", name, line, condition);
}

} // namespace Platform

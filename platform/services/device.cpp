/*
 * Passes web addresses on to the platform's `OpenWebAddress`; a refused link is only logged, and
 * the caller is not told.
 */
#include "platform/services/device.h"

#include "platform/core/log.h"

namespace Platform {

void Device::OpenLink(const std::string& url) {
    if (url.starts_with("https://") || url.starts_with("http://"))
        OpenWebAddress(url);
    else
        Log::Warning("Refused to open \"{}\": only http and https links are opened", url);
}

} // namespace Platform

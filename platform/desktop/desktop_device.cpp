#include "platform/desktop/desktop_device.h"

#include "platform/core/log.h"

#include <SDL.h>

#include <fstream>
#include <memory>

namespace Platform {
namespace {

/// The first line of the first of the files that has one.
std::string FirstLineOf(std::initializer_list<const char*> paths, std::string fallback) {
    for (const char* path : paths) {
        std::ifstream file(path);
        if (std::string line; std::getline(file, line) && !line.empty()) return line;
    }
    return fallback;
}

/// FNV-1a, which unlike the standard hash is the same in every build.
uint64_t Digest(std::string_view text) {
    uint64_t digest = 0xCBF29CE484222325;
    for (const char c : text) digest = (digest ^ static_cast<uint8_t>(c)) * 0x100000001B3;
    return digest;
}

} // namespace

std::string DesktopDevice::Model() const {
    return FirstLineOf({"/sys/devices/virtual/dmi/id/product_name"}, "Linux desktop");
}

std::string DesktopDevice::UniqueIdentifier() const {
    const std::string machine =
        FirstLineOf({"/etc/machine-id", "/var/lib/dbus/machine-id", "/proc/sys/kernel/hostname"}, Model());
    return fmt::format("{:016x}", Digest("device:" + machine));
}

std::string DesktopDevice::SystemLocale() const {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> preferred{SDL_GetPreferredLocales(), SDL_free};
    if (!preferred || !preferred->language) return "en";
    const std::string language = preferred->language;
    return preferred->country ? language + "-" + preferred->country : language;
}

void DesktopDevice::OpenWebAddress(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Could not open {}: {}", url, SDL_GetError());
}

} // namespace Platform

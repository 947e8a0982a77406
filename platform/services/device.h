#pragma once

#include <string>

namespace Platform {

/// The machine that the game runs on.
class Device {
public:
    virtual ~Device() = default;

    virtual std::string Model() const = 0;

    /// The same at every launch on this device, and different on another.
    virtual std::string UniqueIdentifier() const = 0;

    /// The player's language and region, such as "de-AT" or "ja".
    virtual std::string SystemLocale() const = 0;

    /// Shows a web address in the browser. Anything but http and https is refused, with a warning.
    void OpenLink(const std::string& url);

private:
    virtual void OpenWebAddress(const std::string& url) = 0;
};

} // namespace Platform

#pragma once

#include "platform/services/device.h"

namespace Platform {

class DesktopDevice final : public Device {
public:
    std::string Model() const override;

    /// Derived from the machine's id, which cannot be recovered from it.
    std::string UniqueIdentifier() const override;
    std::string SystemLocale() const override;

private:
    void OpenWebAddress(const std::string& url) override;
};

} // namespace Platform

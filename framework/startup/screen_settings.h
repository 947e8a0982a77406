#pragma once

#include "framework/startup/init_module.h"
#include "platform/core/enum_names.h"
#include "platform/services/window.h"

namespace Corvane {

/// Sets the frame rate and when the screen may dim.
class ScreenSettings final : public InitModule {
public:
    enum class AllowedFrameRates { Rate30 = 30, Rate60 = 60, Rate90 = 90, Rate120 = 120 };

    /// Follows the display's refresh rate, where it reports one.
    bool setFrameRateAutomatically = false;
    AllowedFrameRates defaultFrameRate = AllowedFrameRates::Rate60;
    AllowedFrameRates batterySaveFrameRate = AllowedFrameRates::Rate30;
    int sleepTimeout = Window::NEVER_SLEEP;

    std::string_view ModuleName() const override { return "Screen Settings"; }
    void CreateComponent() override;

    template <class Visitor>
    void Fields(Visitor& field) {
        field("setFrameRateAutomatically", setFrameRateAutomatically);
        field("defaultFrameRate", defaultFrameRate);
        field("batterySaveFrameRate", batterySaveFrameRate);
        field("sleepTimeout", sleepTimeout);
    }
};

ENUM_NAMES(ScreenSettings::AllowedFrameRates, Rate30, Rate60, Rate90, Rate120);

} // namespace Corvane

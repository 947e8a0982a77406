/*
 * Starts haptics as a startup module, with a field that turns on verbose logging.
 */
#pragma once

#include "framework/haptics/haptic.h"
#include "framework/startup/init_module.h"

namespace Corvane {

class HapticInitModule final : public InitModule {
public:
    bool verboseLogging = false;

    std::string_view ModuleName() const override { return "Haptic"; }

    void CreateComponent() override {
        // Comes before `Init`, so that the wrapper's messages during its own start are logged too.
        if (verboseLogging) Haptic::EnableVerboseLogging();
        Haptic::Init();
    }

    template <class Visitor>
    void Fields(Visitor& field) {
        field("verboseLogging", verboseLogging);
    }
};

} // namespace Corvane

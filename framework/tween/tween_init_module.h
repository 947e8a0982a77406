#pragma once

#include "framework/startup/init_module.h"
#include "framework/tween/tween.h"

namespace Corvane {

/// Must come before every module that schedules a call.
class TweenInitModule final : public InitModule {
public:
    std::vector<CustomEasingFunction> customEasingFunctions;
    int tweensUpdateCount = Tween::DEFAULT_UPDATE_COUNT;
    int tweensFixedUpdateCount = Tween::DEFAULT_FIXED_UPDATE_COUNT;
    int tweensLateUpdateCount = Tween::DEFAULT_LATE_UPDATE_COUNT;

    std::string_view ModuleName() const override { return "Tween"; }

    void CreateComponent() override {
        Tween::Init(tweensUpdateCount, tweensFixedUpdateCount, tweensLateUpdateCount);
        Ease::Init(customEasingFunctions);
    }
};

} // namespace Corvane

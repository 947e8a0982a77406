#pragma once

#include "framework/startup/init_module.h"
#include "framework/startup/initializer.h"
#include "framework/tween/tween.h"
#include "platform/core/json.h"

namespace Corvane {

/// Must come before every module that schedules a call. A list that outgrows its size warns and grows.
class TweenInitModule final : public InitModule {
public:
    std::vector<CustomEasingFunction> customEasingFunctions;
    int tweensUpdateCount = Tween::DEFAULT_UPDATE_COUNT;
    int tweensFixedUpdateCount = Tween::DEFAULT_FIXED_UPDATE_COUNT;
    int tweensLateUpdateCount = Tween::DEFAULT_LATE_UPDATE_COUNT;

    std::string_view ModuleName() const override { return "Tween"; }

    /// The list sizes only: the game draws no curve of its own by name.
    template <class Visitor>
    void Fields(Visitor& field) {
        field("tweensUpdateCount", tweensUpdateCount, AtLeast(0));
        field("tweensFixedUpdateCount", tweensFixedUpdateCount, AtLeast(0));
        field("tweensLateUpdateCount", tweensLateUpdateCount, AtLeast(0));
    }

    void CreateComponent() override {
        Tween::Init(tweensUpdateCount, tweensFixedUpdateCount, tweensLateUpdateCount,
                    Initializer::InitializerObject());
        Ease::Init(customEasingFunctions);
    }
};

} // namespace Corvane

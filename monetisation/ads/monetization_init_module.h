#pragma once

#include "framework/startup/init_module.h"
#include "monetisation/ads/ads_settings.h"
#include "platform/scene/prefab.h"

namespace Pellio {

/// Starts advertising, then purchases. Comes after the save, the tween engine and the initializer's own
/// module.
class MonetizationInitModule final : public InitModule {
public:
    MonetizationSettings settings;

    /// The canvas of the test ads, with an `AdDummyController` on its root.
    Prefab dummyCanvasPrefab;

    /// The screen of the outside networks that draw through the game, with an `AdNetworkCanvas`.
    Prefab networkCanvasPrefab;

    std::string_view ModuleName() const override { return "Monetization"; }
    void CreateComponent() override;
};

} // namespace Pellio

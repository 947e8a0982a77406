#pragma once

// The start-up of the outside services that are neither ads nor purchases: analytics with the remote
// values and the push token, and install attribution. None of their threads touches game state; the
// remote values reach the game through the main-thread dispatcher.

#include "framework/startup/init_module.h"

#include <string>

namespace Platform {
class MessagingService;
class AttributionService;
} // namespace Platform

namespace Pellio {

/// Hands the messaging service's token, whenever it comes, to the attribution service. The token is
/// never written to the log: it addresses this install.
class PushTokenManager : public std::enable_shared_from_this<PushTokenManager> {
public:
    /// Found on the main thread, since `Init` may run on another.
    Platform::MessagingService* messaging = nullptr;
    Platform::AttributionService* attribution = nullptr;

    void Init();
    void OnTokenReceived(const std::string& token);

private:
    void SendTokenToAttribution(const std::string& token);
};

class AnalyticsServicesInitModule final : public InitModule {
public:
    std::string_view ModuleName() const override { return "Analytics Services"; }
    void CreateComponent() override;
};

class AttributionInitModule final : public InitModule {
public:
    /// Identifies this app at the attribution service.
    std::string appToken;

    std::string_view ModuleName() const override { return "Attribution"; }
    void CreateComponent() override;

    template <class Visitor>
    void Fields(Visitor& field) {
        field("appToken", appToken);
    }
};

} // namespace Pellio

/*
 * Starts analytics, remote values, push tokens and attribution when the start-up modules are
 * created. The analytics module looks up its services first, then asks for a dependency check;
 * only a good status starts the push token listener and the remote value chain. The attribution
 * module runs on its own and does nothing without its service. A missing service leaves its part
 * switched off and does not stop the start-up.
 */
#include "monetisation/services/service_init_modules.h"

#include "monetisation/services/main_thread_dispatcher.h"
#include "monetisation/services/remote_config.h"
#include "platform/core/launch.h"
#include "platform/core/log.h"
#include "platform/services/analytics.h"
#include "platform/services/remote_config.h"

namespace Pellio {
namespace {

using Platform::RemoteConfigService;

/// What the start-up keeps for the launch. Made on the main thread, before any worker can reach it.
struct ServicesState {
    std::shared_ptr<PushTokenManager> pushTokens = std::make_shared<PushTokenManager>();
    std::shared_ptr<RemoteConfigManager> remoteConfig = std::make_shared<RemoteConfigManager>();
};

} // namespace

void PushTokenManager::Init() {
    if (!messaging) return;
    // The listener owns a share of the manager, so a token that arrives much later still finds it
    // alive.
    messaging->SetTokenListener(
        [self = shared_from_this()](const std::string& token) { self->OnTokenReceived(token); });
}

void PushTokenManager::OnTokenReceived(const std::string& token) {
    Log::Info("[Push Token]: A messaging token was received.");
    SendTokenToAttribution(token);
}

void PushTokenManager::SendTokenToAttribution(const std::string& token) {
    // Without an attribution service the token is dropped; it is not kept for a later attempt.
    if (!attribution) return;
    attribution->SetPushToken(token);
    Log::Info("[Push Token]: The messaging token was sent to attribution.");
}

void AnalyticsServicesInitModule::CreateComponent() {
    // Comes before the early return and the callbacks, because the dispatcher's object is made
    // here and the remote values need it to reach the preferences.
    MainThreadDispatcher::Initialize();
    RemoteConfigService* app = Services::Find<RemoteConfigService>();
    if (!app) {
        Log::Warning(
            "[Analytics Services]: There are no analytics services; remote values keep their defaults.");
        return;
    }
    const ServicesState& state = Launch::State<ServicesState>();
    // Both pointers are set before CheckDependencies, whose callback may run on another thread and
    // reads them without a lock.
    state.pushTokens->messaging = Services::Find<Platform::MessagingService>();
    state.pushTokens->attribution = Services::Find<Platform::AttributionService>();
    app->CheckDependencies(
        [app, pushTokens = state.pushTokens, remoteConfig = state.remoteConfig](int status) {
            if (status != RemoteConfigService::DEPENDENCIES_AVAILABLE) {
                Log::Error("[Analytics Services]: Could not resolve all dependencies: status {}", status);
                return;
            }
            Log::Info("[Analytics Services]: The analytics services are ready.");
            pushTokens->Init();
            remoteConfig->InitializeRemoteConfig(*app);
        });
}

void AttributionInitModule::CreateComponent() {
    auto* attribution = Services::Find<Platform::AttributionService>();
    if (!attribution) return;
    attribution->Start(
        {.appToken = appToken, .production = true, .verboseLog = true, .costDataInAttribution = true});
}

} // namespace Pellio

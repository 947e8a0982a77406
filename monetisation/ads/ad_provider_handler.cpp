#include "monetisation/ads/ad_provider_handler.h"

#include "framework/tween/tween.h"
#include "monetisation/ads/ads_manager.h"
#include "platform/core/log.h"

#include <cmath>

namespace Pellio {

void AdProviderHandler::LinkSettings(const MonetizationSettings& settings) {
    monetizationSettings = &settings;
    adsSettings = &settings.adsSettings;
}

bool AdProviderHandler::InitAsync() {
    if (isInitialized) return true;
    const bool started = InitProviderAsync();
    if (started) {
        isInitialized = true;
        AdsManager::OnProviderInitialized(providerType);
        if (Monetization::VerboseLogging())
            Log::Info("[AdsManager]: {} is initialized!", EnumName(providerType));
    }
    return started;
}

void AdProviderHandler::HandleAdLoadFailure(AdType adType, const std::string& errorMessage, int& retryAttempt,
                                            SimpleCallback retryAction) {
    if (Monetization::VerboseLogging())
        Log::Error("[AdsManager]: {} failed to load with error: {}", EnumName(adType), errorMessage);
    ++retryAttempt;
    if (retryAttempt > MAX_RETRY_ATTEMPTS) {
        Log::Error("[AdsManager]: {} failed after {} retries.", EnumName(adType), MAX_RETRY_ATTEMPTS);
        return;
    }
    Tween::DelayedCall(std::exp2(static_cast<float>(retryAttempt)), std::move(retryAction), true);
}

} // namespace Pellio

/*
 * Holds what ad providers share: a start that happens once, and delayed retries for failed loads.
 */
#include "monetisation/ads/ad_provider_handler.h"

#include "framework/utilities/coroutine_runner.h"
#include "monetisation/ads/ads_manager.h"
#include "platform/core/log.h"

#include <cmath>

namespace Pellio {

void AdProviderHandler::LinkSettings(const MonetizationSettings& settings) {
    monetizationSettings = &settings;
    adsSettings = &settings.adsSettings;
}

void AdProviderHandler::InitAsync(InitCallback done) {
    if (isInitialized) {
        if (done) done(true);
        return;
    }
    // The callback captures `this`, so the handler must live until the provider answers. A failed
    // start leaves isInitialized false, so a later InitAsync tries again. On success the flag is
    // set and the manager told before `done` runs.
    InitProviderAsync([this, done = std::move(done)](bool started) {
        if (started) {
            isInitialized = true;
            AdsManager::OnProviderInitialized(providerType);
            if (Monetization::VerboseLogging())
                Log::Info("[AdsManager]: {} is initialized!", EnumName(providerType));
        }
        if (done) done(started);
    });
}

void AdProviderHandler::HandleAdLoadFailure(AdType adType, const std::string& errorMessage, int& retryAttempt,
                                            SimpleCallback retryAction) {
    HandleAdLoadFailure(EnumName(adType), errorMessage, retryAttempt, std::move(retryAction));
}

void AdProviderHandler::HandleAdLoadFailure(std::string_view kindName, const std::string& errorMessage,
                                            int& retryAttempt, SimpleCallback retryAction) {
    if (Monetization::VerboseLogging())
        Log::Error("[AdsManager]: {} failed to load with error: {}", kindName, errorMessage);
    // Counting starts at 1, so the first failure makes it 2 and waits 2^2 = 4 seconds; the fourth
    // makes it 5 and waits 32. The fifth reaches 6 and stops. Resetting the counter is left to the
    // caller.
    ++retryAttempt;
    if (retryAttempt > MAX_RETRY_ATTEMPTS) {
        Log::Error("[AdsManager]: {} failed after {} retries.", kindName, MAX_RETRY_ATTEMPTS);
        return;
    }
    CoroutineRunner::CallAfterRealSeconds(std::exp2(static_cast<float>(retryAttempt)),
                                          std::move(retryAction));
}

} // namespace Pellio

/*
 * Settles whether ads may be requested before the ad providers start. The consent task runs as a
 * chain: activation asks the service to refresh its information, that answer leads to the form,
 * and the form's dismissal leads to the final check of permission. Each answer comes back through
 * OnMainThread, and an error at either stage ends the task as Failed. The tracking task has no
 * work and skips itself.
 */
#include "monetisation/consent/consent_tasks.h"

#include "monetisation/ads/ads_manager.h"
#include "platform/core/launch.h"
#include "platform/core/log.h"
#include "platform/services/consent.h"

namespace Pellio {
namespace {

using Platform::ConsentService;

void Verbose(std::string_view message) {
    if (Monetization::VerboseLogging()) Log::Info("{}", message);
}

/// Runs `step` on the main thread if the task still exists then.
template <class Step>
ConsentService::Done OnMainThread(UMPLoadingTask& task, Step step) {
    // The error is copied into the inner lambda because the service passes it by reference, and
    // that reference need not outlive the callback while the main-thread call is pending.
    return [task = Ref<UMPLoadingTask>(task), step](const std::optional<std::string>& error) {
        AdsManager::CallEventInMainThread([task, step, error] {
            // The check belongs here rather than in the outer callback, since the task can go away
            // between the service's answer and the main thread's turn.
            if (task) step(*task, error);
        });
    };
}

} // namespace

void UMPLoadingTask::OnTaskActivated() {
    const AdsSettings& ads = settings.adsSettings;
    if (!ads.isUMPEnabled) {
        Verbose("[AdsManager]: UMP is disabled. Task is skipped.");
        CompleteTask(CompleteStatus::Skipped);
        return;
    }
    ConsentService* consent = Services::Find<ConsentService>();
    if (!consent) {
        Log::Error("[AdsManager]: Failed to gather consent: there is no consent service");
        CompleteTask(CompleteStatus::Failed);
        return;
    }
    // Consent from an earlier run lets the ads start now; the information is still refreshed, so that a
    // changed requirement can still bring the form.
    if (consent->CanRequestAds()) {
        Verbose("[AdsManager]: UMP is already completed, ad can be loaded.");
        // There is no return after this: the refresh below still runs, so the later callbacks can
        // reach CompleteTask again with their own status.
        CompleteTask(CompleteStatus::Completed);
    }
    ConsentService::Request request{.tagForUnderAgeOfConsent = ads.umpTagForUnderAgeOfConsent};
    // Outside debug mode the geography and the test devices are left at the request's defaults,
    // even if the settings fill them in.
    if (ads.umpDebugMode) {
        request.debug = true;
        // The cast converts by value, so the numbers behind the setting must match those of
        // DebugGeography.
        request.debugGeography = static_cast<ConsentService::DebugGeography>(ads.umpDebugGeography);
        request.testDeviceHashedIds = settings.testDevices;
    }
    consent->Update(request,
                    OnMainThread(*this, [](UMPLoadingTask& task, const std::optional<std::string>& error) {
                        task.OnConsentUpdated(error);
                    }));
}

void UMPLoadingTask::OnConsentUpdated(const std::optional<std::string>& error) {
    if (error) {
        Log::Error("[AdsManager]: Failed to gather consent: {}", *error);
        CompleteTask(CompleteStatus::Failed);
        return;
    }
    ConsentService* consent = Services::Find<ConsentService>();
    if (!consent) return;
    consent->LoadAndShowFormIfRequired(
        OnMainThread(*this, [](UMPLoadingTask& task, const std::optional<std::string>& dismissal) {
            task.OnFormDismissed(dismissal);
        }));
}

void UMPLoadingTask::OnFormDismissed(const std::optional<std::string>& error) {
    if (error) {
        Log::Error("[AdsManager]: Failed to show consent: {}", *error);
        CompleteTask(CompleteStatus::Failed);
        return;
    }
    // A dismissal without an error does not tell what the player chose, so permission is read from
    // the service again.
    const ConsentService* consent = Services::Find<ConsentService>();
    if (consent && consent->CanRequestAds()) {
        Verbose("[AdsManager]: UMP successfully completed, now ads can be loaded.");
        CompleteTask(CompleteStatus::Completed);
        return;
    }
    // Refused, now or at an earlier launch, or dismissed without permission: the launch goes on without
    // ads rather than waiting for ever.
    Log::Warning("[AdsManager]: There is no consent to ads; no ads in this run.");
    CompleteTask(CompleteStatus::Failed);
}

void IDFALoadingTask::OnTaskActivated() {
    CompleteTask(CompleteStatus::Skipped);
}

} // namespace Pellio

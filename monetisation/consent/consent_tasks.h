#pragma once

// The steps before any ad provider starts, run by the start-up loader in turn: the player's consent to
// ads, then the tracking permission. `Failed` keeps ads off for this launch; the loading goes on.

#include "framework/startup/loading_task.h"
#include "monetisation/ads/ads_settings.h"

namespace Pellio {

/// Gathers consent through the consent service. Finishes `Completed` once ads may be asked for, and
/// `Failed` on an error or when there is no permission: refused on the form, now or before, or the form
/// dismissed. The service's answers are handled on the main thread.
class UMPLoadingTask final : public LoadingTask {
public:
    explicit UMPLoadingTask(const MonetizationSettings& settings) : settings(settings) {}

protected:
    void OnTaskActivated() override;

private:
    void OnConsentUpdated(const std::optional<std::string>& error);
    void OnFormDismissed(const std::optional<std::string>& error);

    MonetizationSettings settings;
};

/// This platform asks no tracking permission: the task is skipped at once.
class IDFALoadingTask final : public LoadingTask {
public:
    explicit IDFALoadingTask(const MonetizationSettings& settings) : settings(settings) {}

protected:
    void OnTaskActivated() override;

private:
    MonetizationSettings settings;
};

} // namespace Pellio

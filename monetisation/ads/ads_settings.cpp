/*
 * Holds the monetisation settings for a launch and answers questions about them. Until Init has
 * run, the flags read false and the settings pointers are null, so callers must allow for null.
 */
#include "monetisation/ads/ads_settings.h"

#include "platform/core/launch.h"

namespace Pellio {
namespace {

struct MonetizationState {
    MonetizationSettings settings;
    bool isInitialized = false;
};

MonetizationState& State() {
    return Launch::State<MonetizationState>();
}

} // namespace

void Monetization::Init(const MonetizationSettings& settings) {
    // A repeated call replaces the settings in place, so pointers handed out earlier show the new
    // values.
    State().settings = settings;
    State().isInitialized = true;
}

bool Monetization::IsActive() {
    return State().isInitialized && State().settings.isModuleActive;
}

bool Monetization::DebugMode() {
    return State().isInitialized && State().settings.debugMode;
}

bool Monetization::VerboseLogging() {
    return State().isInitialized && State().settings.verboseLogging;
}

const MonetizationSettings* Monetization::Settings() {
    return State().isInitialized ? &State().settings : nullptr;
}

const AdsSettings* Monetization::GetAdsSettings() {
    return State().isInitialized ? &State().settings.adsSettings : nullptr;
}

} // namespace Pellio

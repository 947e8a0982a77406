/*
 * Turns moments of the game into named events and hands them to the analytics service. The methods
 * for single moments supply a name and parameters, the level ones through a bucketed name, and all
 * of them end in LogEvent, which alone looks up the service. Nothing is stored between calls.
 */
#include "monetisation/analytics/game_analytics_events.h"

#include "platform/core/launch.h"
#include "platform/core/log.h"

namespace Pellio {
namespace {

constexpr int SINGLE_LEVELS = 10;

} // namespace

std::string GameAnalyticsEvents::LevelEventName(std::string_view prefix, int level) {
    // Zero and negative levels also end here, so the range arithmetic below sees only levels from
    // 11 up.
    if (level <= SINGLE_LEVELS) return fmt::format("{}_{}", prefix, level);
    // The bucket grows tenfold with each order of magnitude: 11-100 by 10, 101-1000 by 100, ...
    int64_t width = SINGLE_LEVELS;
    while (width < 10000 && level > width * 10) width *= 10;
    // Subtracting 1 keeps a range's last level inside it: level 100 has width 10 and gives 99 / 10
    // * 10 + 1 = 91, so "91_to_100", while 101 has width 100 and gives "101_to_200".
    const int64_t first = (level - 1) / width * width + 1;
    return fmt::format("{}_{}_to_{}", prefix, first, first + width - 1);
}

void GameAnalyticsEvents::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
    // The service is looked up on each call, and an event sent while there is none is dropped, not
    // queued.
    if (AnalyticsService* analytics = Services::Find<AnalyticsService>())
        analytics->LogEvent(name, parameters);
}

void GameAnalyticsEvents::LogGameCompleteEvent(int level) {
    LogEvent(LevelEventName("Completed_Level", level), {{"Level", int64_t{level}}});
}

void GameAnalyticsEvents::LogGameReplayedEvent(int level) {
    LogEvent(LevelEventName("Replayed_level", level), {{"Level", int64_t{level}}});
}

void GameAnalyticsEvents::LogGaugeMultiplierClicked(int rewardMultiply) {
    LogEvent("Gauge_Multiplier_Click_Event", {{"Gauge_Multiplier_value", int64_t{rewardMultiply}}});
}

void GameAnalyticsEvents::LogReviveButtonClicked() {
    LogEvent("Revive_Button_Click_Event", {});
}

void GameAnalyticsEvents::LogPromoPopupDisplay(const std::string& appName) {
    LogEvent("CrossPromo_Display_Event", {{"App_name", appName}});
}

void GameAnalyticsEvents::LogPromoButtonClicked(const std::string& appName) {
    LogEvent("CrossPromo_Button_Click_Event", {{"App_name", appName}});
}

void GameAnalyticsEvents::LogShopPopupShown(ProductKeyType productKey) {
    LogEvent("Shop_popup_shown_event", {{"Product_key_type", std::string(EnumName(productKey))}});
}

void GameAnalyticsEvents::LogShopItemPurchasedFromPopup(ProductKeyType productKey) {
    LogEvent("Shop_popup_item_purchased_event", {{"Product_key_type", std::string(EnumName(productKey))}});
}

} // namespace Pellio

#pragma once

// The one list of the game's analytics events. Senders call these; the names and parameters live here.
// Level events are bucketed so that the event names stay few: levels 1 to 10 one by one, then ranges of
// 10, 100, 1000 and 10000 levels, with the exact level as a parameter.

#include "framework/common.h"
#include "monetisation/iap/product_key_type.h"
#include "platform/services/analytics.h"

#include <string>

namespace Pellio {

class GameAnalyticsEvents {
public:
    GameAnalyticsEvents() = delete;

    /// `level` is the 1-based level number.
    static void LogGameCompleteEvent(int level);
    static void LogGameReplayedEvent(int level);
    static void LogGaugeMultiplierClicked(int rewardMultiply);
    static void LogReviveButtonClicked();
    static void LogPromoPopupDisplay(const std::string& appName);
    static void LogPromoButtonClicked(const std::string& appName);
    static void LogShopPopupShown(ProductKeyType productKey);
    static void LogShopItemPurchasedFromPopup(ProductKeyType productKey);

    /// Any thread. Without an analytics service nothing is sent.
    static void LogEvent(const std::string& name, const Platform::AnalyticsParameters& parameters);

    /// "Completed_Level_7", "Completed_Level_11_to_20" and so on, for `prefix` "Completed_Level".
    static std::string LevelEventName(std::string_view prefix, int level);
};

} // namespace Pellio

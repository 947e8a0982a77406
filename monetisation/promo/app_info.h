#pragma once

// The studio's other apps that the cross-promotion popup advertises, and its rules, from
// data/promo_popups.json.

#include "monetisation/popups/popup_settings.h"

#include <string>
#include <vector>

namespace Pellio {

enum class GameTypeEnum { Sports = 0, Puzzle = 1, Casual = 2 };
ENUM_NAMES(GameTypeEnum, Sports, Puzzle, Casual);

/// The value is the score it adds.
enum class AppPromotionPriority { Low = 0, Medium = 2, High = 4 };
ENUM_NAMES(AppPromotionPriority, Low, Medium, High);

struct AppInfoSO {
    /// Never the same id twice in a row.
    std::string id;
    GameTypeEnum gameType = GameTypeEnum::Casual;
    AppPromotionPriority promotionPriority = AppPromotionPriority::Low;
    /// The visited-apps record and the analytics events know the app by this.
    std::string appName;
    /// The key of the popup's text in the string table, so that it speaks the player's language.
    std::string appDescription;
    bool isPromoActive = true;
    int specialPriorityValue = 0;
    std::string playStoreLink;
    std::string appStoreLink;
    std::string promotionImage;
    /// Paths under data/; the popup plays the first.
    std::vector<std::string> promotionVideos;

    template <class Visitor>
    void Fields(Visitor& field) {
        field("id", id);
        field("gameType", gameType);
        field("promotionPriority", promotionPriority);
        field("appName", appName);
        field("appDescription", appDescription);
        field("isPromoActive", isPromoActive);
        field("specialPriorityValue", specialPriorityValue, Platform::Between(-100, 100));
        field("playStoreLink", playStoreLink);
        field("appStoreLink", appStoreLink);
        field("promotionImage", promotionImage);
        field("promotionVideos", promotionVideos);
    }
};

struct CrossPromotionAppsInfo final : PopupSettingsSO {
    /// 0 or less means 6.
    int timeIntervalInHours = 0;
    GameTypeEnum currentGameType = GameTypeEnum::Puzzle;
    int playStoreVisitTimeIntervalInHours = 48;
    int firstPopupDelayInHours = 24;
    int firstPopupDelayInSessions = 3;
    /// Every interval given in hours counts in minutes instead.
    bool isDebug = false;
    std::vector<AppInfoSO> appsInfo;

    CrossPromotionAppsInfo() { popupType = PopupTypeEnum::Cross_promotion; }

    template <class Visitor>
    void Fields(Visitor& field) {
        PopupSettingsSO::Fields(field);
        field("timeIntervalInHours", timeIntervalInHours);
        field("currentGameType", currentGameType);
        field("playStoreVisitTimeIntervalInHours", playStoreVisitTimeIntervalInHours,
              Platform::Between(0, 10'000));
        field("firstPopupDelayInHours", firstPopupDelayInHours, Platform::Between(0, 10'000));
        field("firstPopupDelayInSessions", firstPopupDelayInSessions, Platform::Between(0, 10'000));
        field("isDebug", isDebug);
        field("appsInfo", appsInfo);
    }
};

} // namespace Pellio

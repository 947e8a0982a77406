#pragma once

// What the daily popups remember between launches, kept in the preferences store: when the game was
// first started and how often it came back, which app was promoted last and when, and which apps' store
// pages the player opened, each hidden until a time.
//
// Invariant: a damaged value counts as absent. A date that does not parse is the default, a visited-apps
// text that does not parse is no visits.

#include "framework/common.h"
#include "platform/core/date_time.h"

#include <string>
#include <utility>
#include <vector>

namespace Pellio {

using Platform::DateTime;

class PopupPreferenceManager {
public:
    static constexpr char INSTALL_TIME_KEY[] = "InstallTimeStamp";
    static constexpr char SESSION_COUNT_KEY[] = "SessionCount";

    /// At the first start only: the install time is now, and no session has passed.
    static void RecordInstallTimeIfNeeded();
    /// One more return to the foreground; the new count.
    static int IncrementSessionCount();
    static int GetSessionCount();
    /// Now when it was never recorded.
    static DateTime GetInstallTime();

    static void SaveDateTime(const std::string& key, DateTime date);
    static DateTime GetDateTime(const std::string& key, DateTime fallback);
};

/// A store page the player opened, and until when its app is not promoted.
class AppsStoreVisited {
public:
    AppsStoreVisited() = default;
    AppsStoreVisited(std::string appName, DateTime limitedTill);
    AppsStoreVisited(std::string appName, std::string limitedTillTime)
        : appName(std::move(appName)), limitedTillTime(std::move(limitedTillTime)) {}

    static AppsStoreVisited CreateWithHourLimit(const std::string& appName, double hours);

    const std::string& AppName() const { return appName; }
    const std::string& LimitedTillTime() const { return limitedTillTime; }
    /// The earliest date when the text does not parse, so that such a limit has expired.
    DateTime LimitedTillDateTime() const;
    bool IsLimitationActive() const { return DateTime::Now() < LimitedTillDateTime(); }
    std::string ToString() const { return "App: " + appName + ", Limited till: " + limitedTillTime; }

    template <class Visitor>
    void Fields(Visitor& field) {
        field("appName", appName);
        field("limitedTillTime", limitedTillTime);
    }

private:
    std::string appName;
    std::string limitedTillTime;
};

struct AppsStoreVisitedList {
    std::vector<AppsStoreVisited> visitedApps;

    /// An empty list for a text that does not parse.
    static AppsStoreVisitedList FromJson(const std::string& text);
    std::string ToJson() const;

    template <class Visitor>
    void Fields(Visitor& field) {
        field("visitedApps", visitedApps);
    }
};

struct AppInfoSO;

class CrossPromoPreferenceManager {
public:
    static constexpr char LAST_SHOWN_APP_KEY[] = "LastShownPromoAppId";
    static constexpr char LAST_SHOWN_TIME_KEY[] = "LastShownPromoTime";
    static constexpr char VISITED_APPS_KEY[] = "VisitedAppsData";
    static constexpr char FIRST_PROMO_SHOWN_KEY[] = "FirstPromoShown";

    static bool HasFirstPromoBeenShown();
    static void MarkFirstPromoShown();

    static void SaveLastShownAppId(const std::string& id);
    static std::string GetLastShownAppId();
    /// Stored as the decimal ticks of the local date.
    static void SaveLastShownTime(DateTime date);
    /// The earliest date when no popup was shown yet.
    static DateTime GetLastShownTime();

    static AppsStoreVisitedList GetVisitedList();
    static void SaveVisitedList(const AppsStoreVisitedList& list);

    /// Hides the app for `limitHours` from now (minutes in debug), in place of any earlier record of it.
    static void SaveAppVisit(const std::string& appName, double limitHours, bool isDebug);
    /// The apps whose store page was not opened lately, in their order. Expired records are dropped.
    static std::vector<const AppInfoSO*> FilterVisitedApps(const std::vector<const AppInfoSO*>& apps);
    /// The records still in force, and whether any had expired.
    static std::pair<std::vector<AppsStoreVisited>, bool>
    ProcessVisitedList(const std::vector<AppsStoreVisited>& visitedApps);

    static void ResetLastShown();
    static void SimulateTimePassed(double hours);
};

} // namespace Pellio

/*
 * Reads and writes the small records behind the promotion rules, all through static methods over
 * the preferences store, with no copy kept in memory. Setters that finish a change save the store
 * at once, while SaveDateTime leaves that to its caller. Dates take two forms: round-trip text for
 * the install time and the visit limits, and a decimal tick count for the last promotion. The
 * visited apps are one JSON text, so a change to them reads the whole list, edits it and writes it
 * back.
 */
#include "monetisation/promo/promo_preferences.h"

#include "monetisation/promo/app_info.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "platform/core/preferences.h"

#include <algorithm>
#include <charconv>

namespace Pellio {
namespace {

// In debug the amount counts as minutes: 48 becomes 0.8 hours. It follows the same rule as the
// handler's InHours, so keep the two alike.
double LimitSpan(double amount, bool isDebug) {
    return isDebug ? amount / 60 : amount;
}

} // namespace

void PopupPreferenceManager::RecordInstallTimeIfNeeded() {
    // A damaged time counts as none, so that it is mended once rather than read as now at every look.
    if (Preferences::HasKey(INSTALL_TIME_KEY) && DateTime::Parse(Preferences::GetString(INSTALL_TIME_KEY)))
        return;
    const DateTime now = DateTime::Now();
    SaveDateTime(INSTALL_TIME_KEY, now);
    // The count belongs to the install time, so a newly written time, also one that replaces a
    // damaged value, starts the sessions from zero.
    Preferences::SetInt(SESSION_COUNT_KEY, 0);
    Preferences::Save();
    Log::Info("First install recorded at: {}", now.ToRoundTripText());
}

int PopupPreferenceManager::IncrementSessionCount() {
    const int count = GetSessionCount() + 1;
    Preferences::SetInt(SESSION_COUNT_KEY, count);
    Preferences::Save();
    Log::Info("Session count increased to: {}", count);
    return count;
}

int PopupPreferenceManager::GetSessionCount() {
    return Preferences::GetInt(SESSION_COUNT_KEY, 0);
}

// Without a readable record the time since the install comes out near zero, so a first-promotion
// delay in hours is not met by mistake.
DateTime PopupPreferenceManager::GetInstallTime() {
    return GetDateTime(INSTALL_TIME_KEY, DateTime::Now());
}

void PopupPreferenceManager::SaveDateTime(const std::string& key, DateTime date) {
    Preferences::SetString(key, date.ToRoundTripText());
}

DateTime PopupPreferenceManager::GetDateTime(const std::string& key, DateTime fallback) {
    if (!Preferences::HasKey(key)) return fallback;
    const std::string text = Preferences::GetString(key);
    if (const auto date = DateTime::Parse(text)) return *date;
    Log::Warning("The date under {} could not be read, and counts as none: {}", key, text);
    return fallback;
}

// The limit is kept as text, the form the JSON field has, and is parsed again whenever it is
// compared.
AppsStoreVisited::AppsStoreVisited(std::string appName, DateTime limitedTill)
    : appName(std::move(appName)), limitedTillTime(limitedTill.ToRoundTripText()) {}

// The hours are taken as they are, without the debug scaling that SaveAppVisit applies.
AppsStoreVisited AppsStoreVisited::CreateWithHourLimit(const std::string& appName, double hours) {
    return {appName, DateTime::Now().AddHours(hours)};
}

DateTime AppsStoreVisited::LimitedTillDateTime() const {
    return DateTime::Parse(limitedTillTime).value_or(DateTime());
}

AppsStoreVisitedList AppsStoreVisitedList::FromJson(const std::string& text) {
    try {
        // Damaged text arrives here as an exception. Catching it keeps a bad preference from
        // stopping the promotion; the next saved visit then replaces the text.
        return Platform::FromJson<AppsStoreVisitedList>(text, "The preference VisitedAppsData");
    } catch (const std::exception& error) {
        Log::Warning("The visited apps could not be read, so none count as visited: {}", error.what());
        return {};
    }
}

std::string AppsStoreVisitedList::ToJson() const {
    return Platform::ToJson(*this);
}

bool CrossPromoPreferenceManager::HasFirstPromoBeenShown() {
    return Preferences::GetInt(FIRST_PROMO_SHOWN_KEY, 0) == 1;
}

void CrossPromoPreferenceManager::MarkFirstPromoShown() {
    Preferences::SetInt(FIRST_PROMO_SHOWN_KEY, 1);
    Preferences::Save();
}

void CrossPromoPreferenceManager::SaveLastShownAppId(const std::string& id) {
    Preferences::SetString(LAST_SHOWN_APP_KEY, id);
    Preferences::Save();
}

std::string CrossPromoPreferenceManager::GetLastShownAppId() {
    return Preferences::GetString(LAST_SHOWN_APP_KEY, "");
}

void CrossPromoPreferenceManager::SaveLastShownTime(DateTime date) {
    Preferences::SetString(LAST_SHOWN_TIME_KEY, std::to_string(date.Ticks()));
    Preferences::Save();
}

DateTime CrossPromoPreferenceManager::GetLastShownTime() {
    const std::string text = Preferences::GetString(LAST_SHOWN_TIME_KEY, "0");
    int64_t ticks = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    // The whole text must be a number in the range of DateTime: "12x" parses as 12 but stops
    // before the end, so it is refused. The range check comes before the date is built from the
    // ticks.
    if (error != std::errc() || end != text.data() + text.size() || ticks < 0 ||
        ticks > DateTime::MAX_TICKS) {
        Log::Warning("The time of the last cross-promotion could not be read: {}", text);
        return DateTime();
    }
    // Zero, also the default for a missing key, becomes the default date that callers compare
    // with. Other ticks are marked local, since the handler saves and subtracts local time.
    return ticks == 0 ? DateTime() : DateTime(ticks, Platform::DateTimeKind::Local);
}

AppsStoreVisitedList CrossPromoPreferenceManager::GetVisitedList() {
    // A missing key reads as an empty JSON object, which is valid JSON where an empty string would
    // not be.
    return AppsStoreVisitedList::FromJson(Preferences::GetString(VISITED_APPS_KEY, "{}"));
}

void CrossPromoPreferenceManager::SaveVisitedList(const AppsStoreVisitedList& list) {
    Preferences::SetString(VISITED_APPS_KEY, list.ToJson());
    Preferences::Save();
}

void CrossPromoPreferenceManager::SaveAppVisit(const std::string& appName, double limitHours, bool isDebug) {
    if (appName.empty()) return;
    const DateTime limit = DateTime::Now().AddHours(LimitSpan(limitHours, isDebug));
    AppsStoreVisitedList list = GetVisitedList();
    // Removing the earlier record first keeps one per app, so a second visit restarts the span:
    // with a limit of 48 hours, a visit on Monday noon and another on Tuesday noon hide the app
    // until Thursday noon. Nameless records go at the same time.
    std::erase_if(list.visitedApps, [&](const AppsStoreVisited& record) {
        return record.AppName().empty() || record.AppName() == appName;
    });
    list.visitedApps.emplace_back(appName, limit);
    SaveVisitedList(list);
    Log::Info("App visit saved: {}, limited until {}", appName, limit.ToRoundTripText());
}

std::pair<std::vector<AppsStoreVisited>, bool>
CrossPromoPreferenceManager::ProcessVisitedList(const std::vector<AppsStoreVisited>& visitedApps) {
    std::vector<AppsStoreVisited> kept;
    bool anyExpired = false;
    for (const AppsStoreVisited& record : visitedApps) {
        // A nameless record is left out without setting the flag, so on its own it does not cause
        // the list to be rewritten.
        if (record.AppName().empty()) continue;
        if (record.IsLimitationActive()) {
            Log::Info("App {} is limited until {}", record.AppName(), record.LimitedTillTime());
            kept.push_back(record);
        } else {
            Log::Info("App {} limitation has expired", record.AppName());
            anyExpired = true;
        }
    }
    return {std::move(kept), anyExpired};
}

std::vector<const AppInfoSO*>
CrossPromoPreferenceManager::FilterVisitedApps(const std::vector<const AppInfoSO*>& apps) {
    if (apps.empty()) return {};
    const AppsStoreVisitedList stored = GetVisitedList();
    if (stored.visitedApps.empty()) return apps;
    auto [kept, anyExpired] = ProcessVisitedList(stored.visitedApps);
    // Written back only when a record has expired, so an unchanged list costs no save. The list is
    // copied here because the loop below still needs it.
    if (anyExpired) SaveVisitedList({kept});
    std::vector<const AppInfoSO*> candidates;
    for (const AppInfoSO* app : apps) {
        const bool isLimited = std::any_of(kept.begin(), kept.end(), [&](const AppsStoreVisited& record) {
            // Visits are matched by appName, not by id, so two entries that share a name are
            // hidden together.
            return record.AppName() == app->appName;
        });
        if (!isLimited) candidates.push_back(app);
    }
    return candidates;
}

// Lifts the interval between popups at once; the visited apps and their limits stay as they are.
void CrossPromoPreferenceManager::ResetLastShown() {
    Preferences::DeleteKey(LAST_SHOWN_APP_KEY);
    Preferences::DeleteKey(LAST_SHOWN_TIME_KEY);
    Preferences::Save();
}

void CrossPromoPreferenceManager::SimulateTimePassed(double hours) {
    const DateTime last = GetLastShownTime();
    if (last == DateTime()) return;
    // Moving the stored time back makes the popup look older: 12:00 with 6 hours becomes 06:00,
    // which satisfies a 6-hour interval at noon. With no popup recorded there is nothing to move.
    SaveLastShownTime(last.AddHours(-hours));
}

} // namespace Pellio

/*
 * Draws the numbers of a day's offer, stores them and decides whether the offer still stands.
 * `GetTodaysBundle` reloads the record, replaces or withdraws one from an earlier day, raises the
 * count of buyers and saves. A purchase reloads too, then sets the bought flag and saves. Saving
 * merges that flag from the file, because several handlers can each hold a copy of the same
 * record.
 */
#include "monetisation/shop/todays_bundle.h"
#include "framework/language/language_utils.h"

#include "framework/save/pellio_save.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

#include <cmath>

namespace Pellio {
namespace {

constexpr int DISCOUNT_STEP = 10;
constexpr int COINS_STEP = 100;
constexpr int MAX_FALLBACK_BELOW_MAX = 20;

/// A record that names no day it could have been drawn on is damaged, and counts as none.
std::optional<TodaysBundleInfo> Read() {
    std::optional<TodaysBundleInfo> record = PellioSave::Load<TodaysBundleInfo>();
    // An empty date passes here; `Date` then gives the earliest date, so the record counts as long
    // past and a new bundle is drawn.
    if (record && !record->date.empty() && !DateTime::Parse(record->date)) {
        Log::Warning("Today's bundle has an unreadable date \"{}\", and counts as none", record->date);
        record.reset();
    }
    return record;
}

} // namespace

DateTime TodaysBundleInfo::Date() const {
    return DateTime::Parse(date).value_or(DateTime());
}

TodaysBundleHandler::TodaysBundleHandler(const ShopDatabase& shopDatabase)
    : shopDatabase(shopDatabase), todaysBundle(Read()) {}

void TodaysBundleHandler::Reload() {
    // When the file gives no record, the copy in memory stays.
    if (auto stored = Read()) todaysBundle = std::move(stored);
}

std::optional<TodaysBundleInfo> TodaysBundleHandler::GetTodaysBundle() {
    const ShopItemInfoSO* item = nullptr;
    for (const ShopItemInfoSO& candidate : shopDatabase.shopItems)
        if (candidate.IsTodaysPack()) {
            item = &candidate;
            break;
        }
    if (!item) return std::nullopt;

    Reload();
    // Only an earlier day leads to a draw, so later calls on the same day keep the discount and
    // coins.
    if (!todaysBundle || todaysBundle->Date().Date() < DateTime::Today()) {
        GenerateNewBundleForNewDay(*item);
        // Saved even when the interval has not passed, so that the file shows the old bundle as
        // unavailable.
        SaveTodaysBundle();
    }
    if (!todaysBundle || !todaysBundle->isAvailable || todaysBundle->isPurchased) return std::nullopt;

    todaysBundle->usersBoughtCount =
        GetUsersCount(todaysBundle->usersBoughtCount, item->usersBoughtMinCount, item->usersBoughtMaxCount);
    SaveTodaysBundle();
    return todaysBundle;
}

std::optional<TodaysBundleInfo> TodaysBundleHandler::GetStoredBundle() {
    Reload();
    return todaysBundle;
}

bool TodaysBundleHandler::IsBundleAvailable() const {
    return todaysBundle && todaysBundle->isAvailable && !todaysBundle->isPurchased;
}

std::string TodaysBundleHandler::GetTimeLeft() const {
    if (!IsBundleAvailable()) return {};
    const DateTime now = DateTime::Now();
    const TimeSpan left = now.Date().AddDays(1) - now;
    // At 18:30 there are 5.5 hours left and the text gets 5; at 23:00 exactly one hour is left,
    // which becomes 60 minutes.
    if (left > TimeSpan::FromHours(1))
        return LanguageUtils::GetLocaleString("Time_hours_left",
                                              {{"0", static_cast<int>(left.TotalHours())}});
    return LanguageUtils::GetLocaleString("Time_minutes_left",
                                          {{"0", static_cast<int>(left.TotalMinutes())}});
}

void TodaysBundleHandler::PurchaseBundle() {
    Reload();
    if (!todaysBundle) return Log::Error("Today's bundle is not available for purchase");
    todaysBundle->isPurchased = true;
    SaveTodaysBundle();
}

void TodaysBundleHandler::PurchaseBundle(const TodaysBundleInfo& sold) {
    Reload();
    if (todaysBundle && todaysBundle->date != sold.date) {
        Log::Info("Today's bundle of {} was sold after its day; the offer of {} stays", sold.date,
                  todaysBundle->date);
        return;
    }
    PurchaseBundle();
}

void TodaysBundleHandler::GenerateNewBundleForNewDay(const ShopItemInfoSO& item) {
    const DateTime today = DateTime::Today();
    if (todaysBundle) {
        // With an interval of 3, a bundle drawn on Monday blocks Tuesday (1) and Wednesday (2),
        // and Thursday (3) draws a new one. The old date is kept meanwhile, or the count would
        // start again each day.
        const double days = std::floor((today - todaysBundle->Date().Date()).TotalDays());
        if (days < item.intervalDays) {
            todaysBundle->isAvailable = false;
            return;
        }
    }
    TodaysBundleInfo bundle;
    bundle.usersBoughtCount = GetUsersCount(0, item.usersBoughtMinCount, item.usersBoughtMaxCount);
    bundle.discountPercent = GetDiscountPercent(item.discountPercent, item.extraDiscountPercent);
    bundle.coinsCount =
        GetCoinsBasedOnDiscount(item.coinsCount, item.discountPercent, bundle.discountPercent);
    bundle.indiPowerCount = item.indiPowerCount;
    bundle.SetDate(today);
    bundle.isAvailable = true;
    todaysBundle = bundle;
}

void TodaysBundleHandler::SaveTodaysBundle() {
    if (!todaysBundle) return Log::Error("Failed to save today's bundle");
    // Another handler may have sold today's bundle since this one read it; a stale copy must not undo it.
    if (const auto stored = Read(); stored && stored->isPurchased && stored->date == todaysBundle->date)
        todaysBundle->isPurchased = true;
    if (PellioSave::Save(*todaysBundle))
        Log::Info("Today's bundle saved successfully!");
    else
        Log::Error("Failed to save today's bundle");
}

int TodaysBundleHandler::GetUsersCount(int todaysUserCount, int baseCount, int maxCount) {
    // The range widens by one every two minutes: at 20:00 it is 1200 / 2 = 600. With a base of 100
    // and a maximum of 500, a draw of 450 gives 550, which is replaced by a value just under or at
    // 500. The final maximum keeps the count from falling below the one passed in.
    const int minutes = static_cast<int>(DateTime::Now().TimeOfDay().TotalMinutes()) / 2;
    int value = baseCount + Random().Range(0, minutes);
    if (value > maxCount) value = maxCount - Random().Range(0, MAX_FALLBACK_BELOW_MAX);
    return std::max(todaysUserCount, value);
}

int TodaysBundleHandler::GetDiscountPercent(int baseDiscount, int extraDiscount) {
    const int drawn = Random().Range(baseDiscount, baseDiscount + extraDiscount);
    // Rounds to tens; in the default rounding mode halves go to the even ten, so 34 gives 30, 37
    // gives 40, 25 gives 20 and 35 gives 40.
    return static_cast<int>(std::nearbyint(drawn / static_cast<double>(DISCOUNT_STEP))) * DISCOUNT_STEP;
}

int TodaysBundleHandler::GetCoinsBasedOnDiscount(int baseCoinsCount, int baseDiscount, int currentDiscount) {
    // For 1000 coins at a base of 30 percent and a drawn 50, 1000 * 150 / 130 is 1153, which
    // rounds up to 1200. An exact multiple of 100 stays as it is.
    const int64_t scaled = int64_t{baseCoinsCount} * (100 + currentDiscount) / (100 + baseDiscount);
    return static_cast<int>((scaled + COINS_STEP - 1) / COINS_STEP) * COINS_STEP;
}

} // namespace Pellio

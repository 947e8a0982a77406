#pragma once

// Today's bundle: a discounted pack offered for one local calendar day at a time, every `intervalDays`
// days. The day's numbers are drawn once and kept in the record file, so the offer stays the same all day;
// the count of buyers shown only ever rises within the day.
//
// Invariant: the file is the truth. Every handler reads it again before it looks or writes, and a write
// never turns a bundle that the file has as bought back into an unbought one.

#include "monetisation/shop/shop_database.h"
#include "platform/core/date_time.h"

#include <optional>

namespace Pellio {

/// The record file TodaysBundleInfo.json.
struct TodaysBundleInfo {
    int usersBoughtCount = 0;
    int discountPercent = 0;
    int coinsCount = 0;
    int indiPowerCount = 0;

    /// The local midnight of the day it was drawn, in round-trip form.
    std::string date;
    bool isPurchased = false;
    bool isAvailable = false;

    /// The earliest date when `date` is empty or unreadable.
    DateTime Date() const;
    void SetDate(DateTime value) { date = value.ToRoundTripText(); }

    template <class Visitor>
    void Fields(Visitor& field) {
        constexpr auto COUNT = Between(0, 100'000'000);
        field("usersBoughtCount", usersBoughtCount, COUNT);
        field("discountPercent", discountPercent, Between(0, 100));
        field("coinsCount", coinsCount, COUNT);
        field("indiPowerCount", indiPowerCount, Between(0, 99));
        field("date", date);
        field("isPurchased", isPurchased);
        field("isAvailable", isAvailable);
    }
};

class TodaysBundleHandler {
public:
    explicit TodaysBundleHandler(const ShopDatabase& shopDatabase);

    /// Today's record, drawn anew on a new day; none when no bundle is offered today.
    std::optional<TodaysBundleInfo> GetTodaysBundle();
    bool IsBundleAvailable() const;

    /// The record as the file holds it, drawn on whichever day: what a payment made before midnight
    /// bought, even when its answer comes after.
    std::optional<TodaysBundleInfo> GetStoredBundle();

    /// Until the next local midnight: "5H" above an hour, else "42M"; empty without an offer.
    std::string GetTimeLeft() const;
    void PurchaseBundle();
    /// Marks bought the record of the day `sold` was drawn on, and leaves any later day's offer alone.
    void PurchaseBundle(const TodaysBundleInfo& sold);

    void GenerateNewBundleForNewDay(const ShopItemInfoSO& item);
    void SaveTodaysBundle();

    static int GetUsersCount(int todaysUserCount, int baseCount, int maxCount);
    static int GetDiscountPercent(int baseDiscount, int extraDiscount);
    static int GetCoinsBasedOnDiscount(int baseCoinsCount, int baseDiscount, int currentDiscount);

private:
    void Reload();

    const ShopDatabase& shopDatabase;
    std::optional<TodaysBundleInfo> todaysBundle;
};

} // namespace Pellio

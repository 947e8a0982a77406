// The player's record files, each read as the game reads it at start-up: the season, today's bundle, the
// rewritten ranking lists and the test store's receipts. The first byte of an input picks the file. A
// damaged file is logged and counts as none, or gives a fresh record; it never stops the game.

#include "framework/save/pellio_save.h"
#include "live/ranking/rank_loaders.h"
#include "live/season/challenge_database.h"
#include "live/season/current_season_handler.h"
#include "monetisation/shop/shop_database.h"
#include "monetisation/shop/todays_bundle.h"
#include "platform/core/json.h"
#include "platform/desktop/local_store.h"
#include "tests/fuzz/fuzz_launch.h"

using namespace Pellio;

namespace {

/// Completes whatever the store offers, as the game does once it has granted it.
class CompletingListener final : public StoreListener {
public:
    void OnInitialized() override {}
    void OnInitializeFailed(const std::string&) override {}
    PurchaseProcessingResult ProcessPurchase(const StorePurchase&) override {
        return PurchaseProcessingResult::Complete;
    }
    void OnPurchaseFailed(const std::string&, PurchaseFailureReason, const std::string&) override {}
};

// The shipped tables that the readers are handed are read once, in the first input's launch: they are plain
// values, and reading them again for every input (the shop's checks rasterise its sprites) took most of
// each run, leaving the readers of the player's files a small share of the time.
const ChallengeDatabase& Challenges() {
    static const ChallengeDatabase database = LoadData<ChallengeDatabase>("challenges.json");
    return database;
}

const ShopDatabase& Shop() {
    static const ShopDatabase database = ShopDatabase::Shipped();
    return database;
}

const std::vector<LocalStore::Listing>& Catalogue() {
    static const std::vector<LocalStore::Listing> catalogue =
        LocalStore::LoadCatalogue("shop_test_store.json");
    return catalogue;
}

void SeasonFile(std::string_view text) {
    Files::CreateFolder(PellioSave::SaveDirectory());
    Files::WriteAtomically(PellioSave::SaveDirectory() + "/SeasonInfo.json", text);
    ChallengeDatabase database = Challenges();
    CurrentSeasonHandler handler(database);
    handler.GetCurrentChallengeInfo();
}

void BundleFile(std::string_view text) {
    Files::CreateFolder(PellioSave::SaveDirectory());
    Files::WriteAtomically(PellioSave::SaveDirectory() + "/TodaysBundleInfo.json", text);
    TodaysBundleHandler handler(Shop());
    handler.GetTodaysBundle();
}

/// One ranking list per input, with the loader that reads it: a damaged list falls back to the shipped one,
/// whose reading then dominates the run, so giving the text to all three at once only made inputs slower.
void Rankings(uint8_t which, std::string_view text) {
    constexpr std::string_view LISTS[] = {BaseJSONLoader::WEEKLY_RANK_PATH,
                                          BaseJSONLoader::ALL_TIME_RANKING_PATH,
                                          BaseJSONLoader::CURRENT_WEEK_DATA_JSON};
    const std::string_view list = LISTS[which % std::size(LISTS)];
    Files::WriteAtomically(BaseJSONLoader::PersistentPathOf(list), text);
    for (const PlayerRankingModel& bot : BaseJSONLoader::Load(list))
        for (const int32_t days : {-400, 0, 1, 6, 7, 365, 100'000}) BaseJSONLoader::ProgressGain(bot, days);
    if (list == BaseJSONLoader::ALL_TIME_RANKING_PATH)
        AllTimeRankLoader().GetPlayerList();
    else
        WeeklyRankLoader().GetPlayerList();
}

void Receipts(std::string_view text) {
    Fuzzing::FuzzLaunch::Place(LocalStore::RECEIPTS_FILE, text);
    LocalStore store(Catalogue());
    store.faults.answerDelaySeconds = 0;
    CompletingListener listener;
    store.Initialize(listener, {{"stavoro.gold.small", StoreProductType::Consumable},
                                {"stavoro.noads", StoreProductType::NonConsumable}});
    store.Update();
    store.RestoreTransactions([](bool, const std::string&) {});
    store.Update();
    store.Detach();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto [choice, text] = Fuzzing::Choice(data, size);
    const Fuzzing::FuzzLaunch launch;
    switch (choice % 4) {
    case 0: SeasonFile(text); break;
    case 1: BundleFile(text); break;
    case 2: Rankings(choice / 4, text); break;
    case 3: Receipts(text); break;
    }
    return 0;
}

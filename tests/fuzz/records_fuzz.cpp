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

void SeasonFile(std::string_view text) {
    Files::CreateFolder(PellioSave::SaveDirectory());
    Files::WriteAtomically(PellioSave::SaveDirectory() + "/SeasonInfo.json", text);
    ChallengeDatabase database = LoadData<ChallengeDatabase>("challenges.json");
    CurrentSeasonHandler handler(database);
    handler.GetCurrentChallengeInfo();
}

void BundleFile(std::string_view text) {
    Files::CreateFolder(PellioSave::SaveDirectory());
    Files::WriteAtomically(PellioSave::SaveDirectory() + "/TodaysBundleInfo.json", text);
    const ShopDatabase& shop = ShopDatabase::Shipped();
    TodaysBundleHandler handler(shop);
    handler.GetTodaysBundle();
}

void Rankings(std::string_view text) {
    for (const std::string_view list :
         {BaseJSONLoader::WEEKLY_RANK_PATH, BaseJSONLoader::ALL_TIME_RANKING_PATH,
          BaseJSONLoader::CURRENT_WEEK_DATA_JSON}) {
        Files::WriteAtomically(BaseJSONLoader::PersistentPathOf(list), text);
        for (const PlayerRankingModel& bot : BaseJSONLoader::Load(list))
            for (const int32_t days : {-400, 0, 1, 6, 7, 365, 100'000})
                BaseJSONLoader::ProgressGain(bot, days);
    }
    AllTimeRankLoader().GetPlayerList();
    WeeklyRankLoader().GetPlayerList();
}

void Receipts(std::string_view text) {
    Fuzzing::FuzzLaunch::Place(LocalStore::RECEIPTS_FILE, text);
    LocalStore store(LocalStore::LoadCatalogue("shop_test_store.json"));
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
    case 2: Rankings(text); break;
    case 3: Receipts(text); break;
    }
    return 0;
}

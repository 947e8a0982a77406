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

#include <algorithm>
#include <filesystem>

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
/// The shipped data with less of what every input reads alike. A damaged ranking list falls back to the
/// shipped one, so most ranking inputs read it whole, and a season describes its missions from the English
/// string tables, all of which a launch reads at its first text: at full size the two took most of each
/// run. Here the ranking lists keep a week's worth of players (the readers and the roll-over are the same
/// at either length) and the English tables keep the missions' own, the only one the season reads.
const std::string& Data() {
    static const std::string folder = [] {
        namespace fs = std::filesystem;
        const fs::path shipped = STAVORO_DATA_FOLDER;
        const fs::path copy = Fuzzing::FuzzLaunch::ScratchFolder("data");
        // Links every entry of `from` into `to` but the named folders, which are made empty.
        const auto linkAllBut = [](const fs::path& from, const fs::path& to,
                                   std::initializer_list<std::string_view> own) {
            for (const std::string_view folder : own) fs::create_directories(to / folder);
            for (const fs::directory_entry& entry : fs::directory_iterator(from))
                if (std::ranges::find(own, entry.path().filename().string()) == own.end())
                    fs::create_symlink(entry, to / entry.path().filename());
        };
        linkAllBut(shipped, copy, {"ranking", "strings"});
        linkAllBut(shipped / "strings", copy / "strings", {"en"});
        fs::create_symlink(shipped / "strings/en/missions.json", copy / "strings/en/missions.json");
        for (const fs::directory_entry& list : fs::directory_iterator(shipped / "ranking")) {
            JsonValue tree = JsonValue::Parse(Files::Read(list.path().string()));
            if (tree.items.size() > WeeklyRankLoader::TOTAL_LIST_SIZE_FOR_WEEKLY)
                tree.items.resize(WeeklyRankLoader::TOTAL_LIST_SIZE_FOR_WEEKLY);
            Files::WriteAtomically((copy / "ranking" / list.path().filename()).string(),
                                   tree.ToText(JsonStyle::Indented));
        }
        return copy.string();
    }();
    return folder;
}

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

/// One ranking list per input, read by the loader that reads it in the game, whose bots then progress over
/// days from the absurd to the usual. A damaged list falls back to the shipped one.
void Rankings(uint8_t which, std::string_view text) {
    constexpr std::string_view LISTS[] = {BaseJSONLoader::WEEKLY_RANK_PATH,
                                          BaseJSONLoader::ALL_TIME_RANKING_PATH,
                                          BaseJSONLoader::CURRENT_WEEK_DATA_JSON};
    const std::string_view list = LISTS[which % std::size(LISTS)];
    Files::WriteAtomically(BaseJSONLoader::PersistentPathOf(list), text);
    // This week's list is read as the game reads it within the week that wrote it; a week that has
    // ended would replace it unread.
    if (list == BaseJSONLoader::CURRENT_WEEK_DATA_JSON)
        WeeklyRankingPrefs::SaveWeekEndTimestamp(WeeklyRankLoader::GetWeekEnd());
    const std::vector<PlayerRankingModel> bots = list == BaseJSONLoader::ALL_TIME_RANKING_PATH
                                                     ? AllTimeRankLoader().GetPlayerList()
                                                     : WeeklyRankLoader().GetPlayerList();
    for (const PlayerRankingModel& bot : bots)
        for (const int32_t days : {-400, 0, 1, 6, 7, 365, 100'000}) BaseJSONLoader::ProgressGain(bot, days);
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
    const Fuzzing::FuzzLaunch launch(true, Data());
    switch (choice % 4) {
    case 0: SeasonFile(text); break;
    case 1: BundleFile(text); break;
    case 2: Rankings(choice / 4, text); break;
    case 3: Receipts(text); break;
    }
    return 0;
}

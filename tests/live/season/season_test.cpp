/*
 * Checks how a season of missions is drawn, counted, rewarded, saved and replaced when it ends or
 * its file is damaged. Most tests build a ChallengeDatabase, hand it to a CurrentSeasonHandler and
 * change the season through the reference the handler gives out, then compare it with what
 * PellioSave reads back from the disk. SmallDatabase keeps the numbers small enough to work out by
 * hand, while the tests on challenges.json hold the shipped missions against the real texts and
 * levels. A Stage is made first wherever the clock or the log matters, since it supplies both.
 */
#include "framework/save/pellio_save.h"
#include "gameplay/levels/level_files.h"
#include "live/season/current_season_handler.h"
#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/text/localization.h"
#include "tests/support/stage.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Testing {
namespace {

using namespace Pellio;
using Type = LevelElement::Type;

/// Two colours and a play mission, sized so that the rules' arithmetic shows in the numbers.
ChallengeDatabase SmallDatabase(bool withPlay = true) {
    ChallengeDatabase database;
    database.challenges = {
        {.challengeType = ChallengeTypeEnum::CH_1, .itemName = "Mission_item_red", .type = Type::Block_Red},
        {.challengeType = ChallengeTypeEnum::CH_2, .itemName = "Mission_item_blue", .type = Type::Block_Blue},
    };
    // Without this entry the database has no play mission at all, and a season drawn from it must
    // consist of collecting alone.
    if (withPlay)
        database.challenges.push_back(
            {.challengeType = ChallengeTypeEnum::PLAY_CH, .playType = PlayTypeEnum::PLAY});
    database.rewards = {{.rewardType = RewardTypeEnum::Coins}, {.rewardType = RewardTypeEnum::Life}};
    // The numbers are a base, a step for each season and a step for each place in the list, which
    // counts from 0. Collecting in season 1 at index 3 asks for 5 + 2 x 1 + 1 x 3 = 10; a play
    // mission in season 1 asks for 1 + 1 = 2 wherever it stands.
    database.challengeProgressInfos = {{PlayTypeEnum::COLLECT, "", 5, 2, 1},
                                       {PlayTypeEnum::PLAY, "", 1, 1, 0}};
    // Rewards grow by the same rule, with a fractional last step.
    database.rewardProgressInfos = {{RewardTypeEnum::Coins, 20, 10, 2.5f}, {RewardTypeEnum::Life, 10, 0, 0}};
    // A fixed seed makes each run draw the same missions.
    database.random.Seed(1);
    return database;
}

// Each draw moves the generator on, so these values hold only in this order. The two draws below
// 11 give 0 and then 6, and a bound of 0 gives 0.
TEST(SeasonRandom, DrawsTheCheckValuesFromSeedOne) {
    SeasonRandom random;
    random.Seed(1);
    EXPECT_EQ(random.NextInt(11), 0);
    EXPECT_EQ(random.NextInt(4), 0);
    EXPECT_EQ(random.NextInt(11), 6);
    EXPECT_EQ(random.NextInt(100), 7);
    EXPECT_EQ(random.NextInt(0), 0);
}

TEST(ChallengeDatabase, GrowsCountsAndRewardsAlongAndAcrossSeasons) {
    Stage stage;
    const ChallengeDatabase database = SmallDatabase();
    EXPECT_EQ(database.GetDescriptionAndCount(PlayTypeEnum::COLLECT, 1, 3).second, 10);
    // 20 + 10 x 1 + 2.5 x 3 is 37.5, and the fraction is cut off, not rounded.
    EXPECT_EQ(database.GetRewardAmount(RewardTypeEnum::Coins, 1, 3), 37);
    // A missing rule falls back to the first, with an error.
    EXPECT_EQ(database.GetRewardAmount(RewardTypeEnum::Hint, 2, 1), 20 + 20 + 2);
    EXPECT_EQ(stage.log.TakeErrors("RewardProgressInfo for Hint not found."), 1);
    // An unknown mission has no fallback, unlike a reward rule: the caller gets null and must
    // check for it.
    EXPECT_EQ(database.GetChallengeData(ChallengeTypeEnum::CH_9), nullptr);
    EXPECT_EQ(stage.log.TakeErrors("ChallengeData for CH_9 not found."), 1);
}

TEST(ChallengeDatabase, NamesEachShippedMissionInEveryLanguage) {
    Stage stage;
    const auto database = LoadData<ChallengeDatabase>("challenges.json");
    for (const Locale& locale : Localization::AvailableLocales()) {
        Localization::SetSelectedLocale(locale);
        for (const ChallengeData& challenge : database.challenges) {
            const std::string text =
                ChallengeDatabase::UpdateDescription({}, challenge.playType, 12, challenge.itemName);
            // The count must appear in the text and no brace may be left, which shows that each
            // placeholder was filled in this language.
            EXPECT_NE(text.find("12"), std::string::npos) << locale.code << ": " << text;
            EXPECT_EQ(text.find('{'), std::string::npos) << locale.code << ": " << text;
        }
    }
    // Looked at only after the loop, when each language has been asked for each mission's text.
    EXPECT_EQ(Localization::MissingKeys(), std::vector<std::string>{});
    Localization::SetSelectedLocale(*Localization::FindLocale("de"));
    // German inflects the colour, so the whole sentence is compared.
    EXPECT_EQ(ChallengeDatabase::UpdateDescription({}, PlayTypeEnum::COLLECT, 9, "Mission_item_red"),
              "Sammle 9 rote");
}

/// Passengers of that colour in the level, as a win reports them: on the board and in the spawners.
int PassengersOf(const LevelData& level, Type colour) {
    int count = 0;
    for (const ElementData& element : level.elementsData) count += element.elementType == colour ? 1 : 0;
    // The queues count as well: two reds on the board and a spawner holding red, blue, red make
    // four.
    for (const SpawnerData& spawner : level.spawnerData)
        count += static_cast<int>(std::ranges::count(spawner.spawnQueue, colour));
    return count;
}

// A season is drawn without regard to the level reached, and the next one may begin at any level, so each
// mission that can be drawn must be one that the levels in front of any player can meet, or the season
// stalls until it ends.
TEST(ChallengeDatabase, EveryMissionThatCanBeDrawnIsMetWithinADozenLevelsFromAnyLevel) {
    Stage stage;
    constexpr int LEVELS_TO_MEET = 12;
    constexpr int SEASONS = 40; // more than a year of them
    const auto database = LoadData<ChallengeDatabase>("challenges.json");
    const std::vector<LevelData> levels = Corvane::Stavoro::LoadLevels();
    // The next step takes the last level, which an empty list does not have.
    ASSERT_FALSE(levels.empty());

    // Past the last level the game draws each level from the randomizer's, or serves the last one again:
    // on average, each brings the mean of those.
    std::vector<const LevelData*> servedPastTheEnd = {&levels.back()};
    for (const LevelData& level : levels)
        if (level.useInRandomizer) servedPastTheEnd.push_back(&level);
    // The index counts from 0. Beyond the last level it yields the mean over servedPastTheEnd,
    // which holds at least one level, so the division is never by zero.
    const auto passengersInLevel = [&](size_t index, Type colour) {
        if (index < levels.size()) return double(PassengersOf(levels[index], colour));
        double total = 0;
        for (const LevelData* level : servedPastTheEnd) total += PassengersOf(*level, colour);
        return total / double(servedPastTheEnd.size());
    };

    // The play type's own number is the index here, so COLLECT and PLAY must be 0 and 1. Each slot
    // ends up with the largest count asked for in any of the seasons and places.
    int hardest[2] = {};
    for (int season = 1; season <= SEASONS; ++season)
        for (int index = 0; index < database.maxChallenges; ++index)
            for (const PlayTypeEnum playType : {PlayTypeEnum::COLLECT, PlayTypeEnum::PLAY})
                hardest[int(playType)] = std::max(
                    hardest[int(playType)], database.GetDescriptionAndCount(playType, season, index).second);
    // Each level won adds one to a play mission, so its count is directly the number of levels
    // needed.
    EXPECT_LE(hardest[int(PlayTypeEnum::PLAY)], LEVELS_TO_MEET) << "levels to win";

    int drawable = 0;
    for (const ChallengeData& challenge : database.challenges) {
        if (challenge.retired || challenge.playType != PlayTypeEnum::COLLECT) continue;
        ++drawable;
        // Each level serves once as the start of a window of twelve. With 20 levels, a window from
        // index 15 adds up five real levels and seven times the mean.
        for (size_t first = 0; first < levels.size(); ++first) {
            double met = 0;
            for (size_t level = first; level < first + LEVELS_TO_MEET; ++level)
                met += passengersInLevel(level, challenge.type);
            // The comparison is with the hardest count of all seasons, because a late season may
            // reach a player at any level.
            EXPECT_GE(met, hardest[int(PlayTypeEnum::COLLECT)])
                << EnumName(challenge.type) << " in the dozen levels from level " << first + 1;
        }
    }
    // If no collect mission could be drawn, the loop above would check nothing and still pass.
    EXPECT_GE(drawable, 3) << "a choice of colours";

    // The retired missions of seasons drawn before still read; no new season draws one.
    for (const ChallengeData& challenge : database.challenges)
        EXPECT_NE(database.GetChallengeData(challenge.challengeType), nullptr);
    // The database is const, so a copy is seeded and drawn from.
    ChallengeDatabase drawing = database;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        drawing.random.Seed(seed);
        for (const ChallengeInfo& mission : drawing.GetChallengeInfoList(1))
            EXPECT_FALSE(drawing.GetChallengeData(mission.challengeDataType)->retired)
                << EnumName(mission.challengeDataType);
    }
}

TEST(RewardData, PicksTheCoinPictureBySize) {
    // These pointers are only compared, never followed, so made-up addresses will do.
    const Sprite* const own = reinterpret_cast<const Sprite*>(1);
    const Sprite* const medium = reinterpret_cast<const Sprite*>(2);
    const Sprite* const large = reinterpret_cast<const Sprite*>(3);
    const RewardData mediumOnly{.rewardSprite = own, .mediumCoinSprite = medium};
    EXPECT_EQ(mediumOnly.GetRewardSprite(10), medium);
    EXPECT_EQ(mediumOnly.GetRewardSprite(199), medium);
    // An amount of 250 calls for the large picture; with none set, the reward's own is used and
    // not the medium one.
    EXPECT_EQ(mediumOnly.GetRewardSprite(250), own);
    const RewardData all{.rewardSprite = own, .mediumCoinSprite = medium, .largeCoinSprite = large};
    EXPECT_EQ(all.GetRewardSprite(250), large);
    // Size matters for coins alone: a life keeps its own picture even when a large one is set.
    const RewardData life{.rewardType = RewardTypeEnum::Life, .rewardSprite = own, .largeCoinSprite = large};
    EXPECT_EQ(life.GetRewardSprite(250), own);
}

TEST(CurrentSeasonHandler, StartsTheFirstSeasonWithPlayMissionsAtEveryFourth) {
    Stage stage;
    ChallengeDatabase database = SmallDatabase();
    CurrentSeasonHandler handler(database);
    const SeasonInfo& season = handler.GetCurrentSeasonInfo();
    EXPECT_EQ(season.seasonNumber, 1);
    EXPECT_EQ(season.seasonName, "1");
    ASSERT_EQ(season.totalChallenges, 15);
    ASSERT_EQ(season.challenges.size(), 15u);
    EXPECT_EQ(season.EndDate() - season.StartDate(), TimeSpan::FromDays(10));
    // One sum covers all three counters, which start at 0.
    EXPECT_EQ(
        season.currentChallengeIndex + season.currentChallengeProgress + season.currentChallengeNewDelta, 0);
    for (int i = 0; i < 15; ++i) {
        const bool play = season.challenges[i].challengeDataType == ChallengeTypeEnum::PLAY_CH;
        // Indices 3, 7 and 11 are missions 4, 8 and 12. A fifteen-mission season has no further
        // multiple of four.
        EXPECT_EQ(play, i == 3 || i == 7 || i == 11) << "mission " << i + 1;
    }
    EXPECT_EQ(season.challenges[3].challengeDescription, "Win 2 levels");
    // The first mission has index 0, so only the season's step is added: 5 + 2 x 1 = 7.
    EXPECT_EQ(season.challenges[0].challengeCount, 7);

    // It is on the disk as nine members with numbers for the kinds.
    const std::string file = Files::Read(PellioSave::SaveDirectory() + "/SeasonInfo.json");
    EXPECT_NE(file.find("\"challengeDataType\": 1001"), std::string::npos);
    EXPECT_EQ(PellioSave::Load<SeasonInfo>()->challenges.size(), 15u);

    ChallengeDatabase collectOnly = SmallDatabase(false);
    // The season saved above has play missions, and a new handler would load it instead of drawing
    // one from collectOnly.
    PellioSave::Delete<SeasonInfo>();
    CurrentSeasonHandler collectOnlyHandler(collectOnly);
    for (const ChallengeInfo& challenge : collectOnlyHandler.GetCurrentSeasonInfo().challenges)
        EXPECT_NE(challenge.challengeDataType, ChallengeTypeEnum::PLAY_CH);
}

/// A season whose current mission is to collect 10 red passengers.
SeasonInfo& RedMission(CurrentSeasonHandler& handler, int progress) {
    // This is the handler's own season, not a copy, so the changes below affect what it counts
    // next. CH_1 is the red mission of SmallDatabase; the last two arguments are the target, 10,
    // and the reward, 45.
    SeasonInfo& season = handler.GetCurrentSeasonInfo();
    season.challenges[0] = ChallengeInfo(ChallengeTypeEnum::CH_1, RewardTypeEnum::Coins, "", 10, 45);
    season.currentChallengeProgress = progress;
    return season;
}

TEST(CurrentSeasonHandler, CountsOnlyWhatTheMissionAsksForAndCompletesOneMissionAtATime) {
    Stage stage;
    ChallengeDatabase database = SmallDatabase();
    CurrentSeasonHandler handler(database);
    SeasonInfo& season = RedMission(handler, 8);

    // Neither report fits a red collect mission: the first has the wrong colour, the second the
    // wrong play type.
    handler.UpdateCurrentChallengeDelta(PlayTypeEnum::COLLECT, 2, Type::Block_Blue);
    handler.UpdateCurrentChallengeDelta(PlayTypeEnum::PLAY, 1, Type::Empty);
    EXPECT_EQ(season.currentChallengeNewDelta, 0);
    handler.UpdateCurrentChallengeDelta(PlayTypeEnum::COLLECT, 5, Type::Block_Red);
    // The report is saved at once as a delta and stays apart from the progress until
    // UpdateChallengeProgressAndGetReward adds it.
    EXPECT_EQ(PellioSave::Load<SeasonInfo>()->currentChallengeNewDelta, 5);

    // 8 + 5 = 13 passes the target of 10, so the reward is paid and the next mission begins at 0.
    // The three left over are not carried into it.
    EXPECT_EQ(handler.UpdateChallengeProgressAndGetReward(), 45);
    EXPECT_EQ(season.currentChallengeIndex, 1);
    EXPECT_EQ(season.currentChallengeProgress, 0);
    EXPECT_EQ(season.currentChallengeNewDelta, 0);

    // Short of the target, the progress stays and nothing is won.
    season.currentChallengeNewDelta = 1;
    EXPECT_EQ(handler.UpdateChallengeProgressAndGetReward(), 0);
    // The delta has moved into the progress, although the call returned no reward.
    EXPECT_EQ(season.currentChallengeProgress, 1);
}

TEST(CurrentSeasonHandler, IgnoresReportsOnceTheSeasonIsDoneUntilItEnds) {
    Stage stage;
    ChallengeDatabase database = SmallDatabase();
    CurrentSeasonHandler handler(database);
    SeasonInfo& season = handler.GetCurrentSeasonInfo();
    // An index equal to the number of missions marks a finished season; no mission stands at that
    // place.
    season.currentChallengeIndex = season.totalChallenges;
    handler.UpdateCurrentChallengeDelta(PlayTypeEnum::PLAY, 1, Type::Empty);
    EXPECT_EQ(season.currentChallengeNewDelta, 0);
    EXPECT_TRUE(handler.IsSeasonCompleted());
    EXPECT_EQ(handler.GetLastChallengeInfo(), &season.challenges.back());
    // Asking for a reward now pays nothing and logs two errors, which are taken from the log here.
    EXPECT_EQ(handler.UpdateChallengeProgressAndGetReward(), 0);
    EXPECT_EQ(stage.log.TakeErrors("Current challenge index is out of bounds."), 1);
    EXPECT_EQ(stage.log.TakeErrors("No current challenge info found."), 1);

    // It ends at its end date exactly: that moment still belongs to it.
    stage.clock->ShiftCalendar((season.EndDate() - DateTime::Now()).TotalSeconds());
    EXPECT_EQ(handler.GetCurrentSeasonInfo().seasonNumber, 1);
    stage.clock->ShiftCalendar(1);
    // One second past the end, the handler puts the next season in place when it is asked for the
    // current one.
    EXPECT_EQ(handler.GetCurrentSeasonInfo().seasonNumber, 2);
    EXPECT_FALSE(handler.IsSeasonCompleted());
    EXPECT_EQ(handler.GetCurrentSeasonInfo().challenges[0].challengeCount, 5 + 2 * 2);
}

// Only the largest unit that is not zero is shown, and the rest is dropped without rounding: 2
// days and 23 hours read "2d", 59 and a half minutes "59m".
TEST(CurrentSeasonHandler, ShowsTheLargestUnitOfTheTimeLeft) {
    Stage stage;
    ChallengeDatabase database = SmallDatabase();
    CurrentSeasonHandler handler(database);
    const struct {
        TimeSpan left;
        std::string text;
    } cases[] = {
        {TimeSpan::FromDays(2) + TimeSpan::FromHours(23), "2d"},
        {TimeSpan::FromMinutes(59) + TimeSpan::FromSeconds(30), "59m"},
        {TimeSpan::FromHours(5), "5h"},
        {TimeSpan::FromSeconds(40), "40s"},
    };
    for (const auto& [left, text] : cases) {
        // The end is moved in the handler's own season, so one handler serves for each case. Each
        // end lies ahead of now, so no new season begins.
        handler.GetCurrentSeasonInfo().SetEndDate(DateTime::Now() + left);
        EXPECT_EQ(handler.GetTimeLeftText(), text);
    }
}

TEST(CurrentSeasonHandler, StartsANewSeasonInPlaceOfADamagedFile) {
    const struct {
        std::string what;
        std::function<void(SeasonInfo&)> damage;
    } cases[] = {
        {"a bad end date", [](SeasonInfo& season) { season.endDateString = "next Tuesday"; }},
        {"a missing start date", [](SeasonInfo& season) { season.startDateString.clear(); }},
        {"an index past the end", [](SeasonInfo& season) { season.currentChallengeIndex = 16; }},
        {"a short list", [](SeasonInfo& season) { season.challenges.pop_back(); }},
    };
    for (const auto& [what, damage] : cases) {
        SCOPED_TRACE(what);
        Stage stage;
        ChallengeDatabase database = SmallDatabase();
        // Taken as a copy, since the handler that made the season is gone after this statement.
        SeasonInfo season = CurrentSeasonHandler(database).GetCurrentSeasonInfo();
        // Set before the damage, which may overwrite it. A 0 further down then shows that the old
        // place was not kept.
        season.currentChallengeIndex = 3;
        damage(season);
        PellioSave::Save(season);

        // The constructor reads the file, so the error is already in the log on the next line.
        CurrentSeasonHandler handler(database);
        EXPECT_EQ(stage.log.TakeErrors("The season file cannot be played on"), 1);
        const SeasonInfo& fresh = handler.GetCurrentSeasonInfo();
        // The number goes on from the damaged season's 1, so a player does not start over at the
        // first season.
        EXPECT_EQ(fresh.seasonNumber, 2);
        EXPECT_EQ(fresh.currentChallengeIndex, 0);
        EXPECT_EQ(fresh.challenges.size(), 15u);
        EXPECT_TRUE(fresh.Fault(database).empty());
        // The replacement is on the disk as well, in place of the damaged file.
        EXPECT_EQ(PellioSave::Load<SeasonInfo>()->seasonNumber, 2);
    }
}

// Here a bad value costs only the member that holds it. The season keeps its number and its
// progress of 4, whereas the damage in the test above replaces the whole season.
TEST(CurrentSeasonHandler, AMemberOutOfItsRangeTakesItsDefaultAndTheSeasonGoesOn) {
    Stage stage;
    ChallengeDatabase database = SmallDatabase();
    SeasonInfo season = CurrentSeasonHandler(database).GetCurrentSeasonInfo();
    // Below 0 the index falls back to 0 as the file is read, unlike an index past the end, which
    // ends the season.
    season.currentChallengeIndex = -1;
    season.currentChallengeProgress = 4;
    season.currentChallengeNewDelta = -30;
    season.challenges[2].challengeDataType = ChallengeTypeEnum{77};
    season.challenges[3].rewardDataType = RewardTypeEnum{5};
    PellioSave::Save(season);

    CurrentSeasonHandler handler(database);
    const SeasonInfo& read = handler.GetCurrentSeasonInfo();
    // Each bad member is reported once, by its path in the file, with the value that was refused.
    for (const char* error :
         {"currentChallengeIndex: -1 is less than 0", "currentChallengeNewDelta: -30 is less than 0",
          "challenges[2].challengeDataType: 77 names no value",
          "challenges[3].rewardDataType: 5 names no value"})
        EXPECT_EQ(stage.log.TakeErrors(std::string("The SeasonInfo file: ") + error), 1) << error;
    // An unknown number becomes the default of its kind, so the list keeps its length and the
    // mission can still be looked up.
    EXPECT_EQ(read.challenges[2].challengeDataType, ChallengeTypeEnum::CH_1);
    EXPECT_EQ(read.challenges[3].rewardDataType, RewardTypeEnum::Coins);
    EXPECT_EQ(read.seasonNumber, 1);
    EXPECT_EQ(read.currentChallengeIndex, 0);
    EXPECT_EQ(read.currentChallengeProgress, 4);
    EXPECT_EQ(read.currentChallengeNewDelta, 0);
}

} // namespace
} // namespace Testing

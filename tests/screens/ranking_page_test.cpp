// The ranking page played through the screen: it opens on the week's board, the all-time board lists 200
// rows and pins the player's own, and a switch while rows fly in starts a fresh list.

#include "framework/ui/pages/ui_controller.h"
#include "gameplay/flow/game_controller.h"
#include "screens/ranking/ui_ranking.h"
#include "tests/player/keen_player.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using Corvane::GameController;

void OpenRanking(Player& player) {
    player.LeaveTheTutorial();
    player.Tap("Ranking tab");
}

const RankingScrollViewManager& Board() {
    return *Corvane::UIController::GetPage<UIRanking>().scrollViewManager;
}

bool IsOn(Player& player, std::string_view toggle) {
    return player.Find(toggle)->GetComponent<Toggle>()->IsOn();
}

/// Once every row of the board has flown in.
void WaitForTheRows(Player& player) {
    const Seconds flights{Board().RowCount() * RankingScrollViewManager::ROW_ITEM_DELAY +
                          RankingScrollViewManager::ANIMATION_DURATION};
    player.Wait(flights + 0.5s);
    ASSERT_EQ(Board().activeRowItems.size(), size_t(Board().RowCount()));
}

std::vector<const RankRowItem*> HighlightedRows() {
    std::vector<const RankRowItem*> rows;
    for (const Ref<RankRowItem>& row : Board().activeRowItems)
        if (row->background->sprite == row->selectedBackgroundSprite) rows.push_back(row.Get());
    return rows;
}

TEST(RankingPage, OpensOnTheWeekWithThePlayerAmongItsBotsAndMedalsForTheFirstThree) {
    Player player{KeenPlayer()};
    OpenRanking(player);
    EXPECT_TRUE(IsOn(player, "WeeklyToggle"));
    EXPECT_FALSE(IsOn(player, "AllTimeToggle"));
    EXPECT_FALSE(player.Sees("Your rank"));
    ASSERT_EQ(Board().RowCount(), WeeklyRankLoader::TOTAL_LIST_SIZE_FOR_WEEKLY + 1);
    WaitForTheRows(player);

    const auto highlighted = HighlightedRows();
    ASSERT_EQ(highlighted.size(), 1u);
    EXPECT_EQ(highlighted[0]->playerNameText->GetText(), "Mira");
    EXPECT_EQ(highlighted[0]->scoreText->GetText(), "23");
    const auto& rows = Board().activeRowItems;
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(rows[i]->rankText->GetText(), std::to_string(i + 1));
        EXPECT_EQ(rows[i]->rankIcon->Object().ActiveSelf(), i < 3);
        EXPECT_EQ(rows[i]->scoresHeaderText->GetText(), "Scores");
        // Each has landed one even step below the one above it.
        const auto y = [&](size_t row) {
            return RectTransform::Of(rows[row]->Object()).AnchoredPosition().y;
        };
        if (i > 0) {
            EXPECT_NEAR(y(i - 1) - y(i), y(0) - y(1), 0.5f);
        }
        EXPECT_FLOAT_EQ(rows[i]->GetTransform().LocalScale().x, 1);
    }
    EXPECT_GT(RectTransform::Of(rows[0]->Object()).AnchoredPosition().y -
                  RectTransform::Of(rows[1]->Object()).AnchoredPosition().y,
              RectTransform::Of(rows[0]->Object()).SizeDelta().y);
    EXPECT_EQ(rows[1]->rankIcon->sprite, rows[1]->secondRankIcon);

    // Left on the all-time board, the page opens on the week again.
    player.Tap("AllTimeToggle");
    player.Wait(1s);
    player.Tap("Home tab");
    player.Wait(1s);
    player.Tap("Ranking tab");
    EXPECT_TRUE(IsOn(player, "WeeklyToggle"));
    EXPECT_EQ(Board().RowCount(), WeeklyRankLoader::TOTAL_LIST_SIZE_FOR_WEEKLY + 1);
    EXPECT_FALSE(player.Sees("Your rank"));
}

TEST(RankingPage, TheAllTimeBoardListsTwoHundredAndPinsThePlayersRank) {
    Player player{KeenPlayer()};
    OpenRanking(player);
    const UserData& profile = GameController::UserProfileData();
    const int rank = AllTimePlayerRank(
        RankWithPlayer(AllTimeRankLoader().GetPlayerList(), profile, profile.AllTimeScore), profile.UserId);
    ASSERT_LE(rank, AllTimeRankLoader::TOTAL_LIST_SIZE_FOR_ALL_TIME);

    // A switch while the week's rows still fly in stops them and starts the other board afresh.
    player.Wait(0.3s);
    player.Tap("AllTimeToggle");
    player.Frame();
    EXPECT_EQ(FindComponents<RankRowItem>().size(), Board().activeRowItems.size() + 1);
    ASSERT_EQ(Board().RowCount(), AllTimeRankLoader::TOTAL_LIST_SIZE_FOR_ALL_TIME);
    WaitForTheRows(player);

    ASSERT_TRUE(player.Sees("Your rank"));
    EXPECT_EQ(player.Find("Your rank")->GetComponent<RankRowItem>()->rankText->GetText(),
              std::to_string(rank));
    const auto highlighted = HighlightedRows();
    ASSERT_EQ(highlighted.size(), 1u);
    EXPECT_EQ(highlighted[0]->rankText->GetText(), std::to_string(rank));
    EXPECT_EQ(highlighted[0]->scoresHeaderText->GetText(), "Levels");
    EXPECT_EQ(Board().activeRowItems.back()->rankText->GetText(), "200");
}

} // namespace
} // namespace Testing

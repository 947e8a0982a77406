#pragma once

// The ranking page: this week's board and the all-time board, switched by two toggles.
//
// Invariant: every switch rebuilds the list from nothing, so a row never shows another board's data, and
// a fly-in still running when the list is rebuilt is stopped first.

#include "framework/ui/pages/ui_page.h"
#include "live/profile/user_data.h"
#include "live/ranking/player_ranking_model.h"
#include "platform/scene/prefab.h"
#include "platform/text/text.h"
#include "platform/tweening/timeline.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/image.h"
#include "platform/ui/layout/layout_group.h"

#include <vector>

namespace Pellio {

enum class LeaderBoardState { LOADING_DATA = 0, SHOWING_WEEKLY = 1, SHOWING_ALL_TIME = 2 };

/// One row of a board.
class RankRowItem final : public Component {
public:
    Ref<Image> background;
    Ref<Text> rankText;
    Ref<Text> playerNameText;
    Ref<Image> profileImage;
    Ref<Text> scoreText;
    Ref<Text> scoresHeaderText;
    const Sprite* defaultBackgroundSprite = nullptr;
    const Sprite* selectedBackgroundSprite = nullptr;
    Ref<Image> rankIcon; ///< Optional: the medal of the first three.
    const Sprite* firstRankIcon = nullptr;
    const Sprite* secondRankIcon = nullptr;
    const Sprite* thirdRankIcon = nullptr;

    void Init(const RankData& data, LeaderBoardState state);

    /// The pinned row of the player on the all-time board: a rank past the board reads "200+".
    void UserInit(int rank, const std::string& userName, int allTimeScore, int profileId);

private:
    void ShowRank(int rank);
    void ShowPlayer(const std::string& name, int profileId, int score);
};

/// The two toggles over the board, and the time left in the ranking week.
class ToggleHandler final : public Component {
public:
    Ref<Toggle> weeklyToggle;
    Ref<Toggle> allTimeToggle;
    Ref<ToggleGroup> toggleGroup;
    Color selectedTextColor;
    Color unselectedTextColor;
    const Sprite* selectedSprite = nullptr;
    const Sprite* unselectedSprite = nullptr;
    Ref<Text> weeklyTimeLeftText;

    SimpleCallback OnWeeklySelected;
    SimpleCallback OnAllTimeSelected;

    void WhenCreated() override;
    void InitToggles();
    void SetListeners();
    void UpdateToggleStyles();
    void ApplyToggleStyle(Toggle& toggle);
    void UpdateWeeklyTimeLeft();

    /// "{0}d {1}h" of what is left until `weekEnd`, minutes dropped; "0d 0h" once it has passed.
    static std::string TimeLeftText(int64_t weekEnd, int64_t now);
};

/// The scrolling list of rows. Rows outside the viewport are masked out and never drawn.
///
/// Each row flies in a little after the one above it, and until then it would stand unseen at no size; so a
/// row is made only when its flight begins, which spreads the making of a long board over its fly-in
/// instead of stalling the frame that opens it.
class RankingScrollViewManager final : public Component {
public:
    static constexpr float ANIMATION_DURATION = 0.4f;
    static constexpr float ROW_ITEM_DELAY = 0.05f;
    static constexpr float INITIAL_OFFSET = 200;

    Ref<VerticalLayoutGroup> layout;
    Ref<RectTransform> content;
    Prefab rowTemplate; ///< Carries a `RankRowItem`.

    std::vector<Ref<RankRowItem>> activeRowItems;
    std::vector<Tweening::SequenceHandle> activeSequences;

    void PopulateLeaderboard(const std::vector<RankData>& rows, LeaderBoardState state);
    void ClearCurrentRows();
    void AnimateRowItem(RectTransform& row, int index, float paddingTop, float rowHeight, float spacing);
    void UpdateContentHeight(float paddingTop, float rowHeight, float spacing, int count);
    void KillActiveSequences();
    void EachFrame() override;
    void WhenDestroyed() override { KillActiveSequences(); }

    /// The rows of the board now shown, made or still to come.
    int RowCount() const { return static_cast<int>(boardRows.size()); }

private:
    /// Makes every row whose flight has begun by now.
    void MakeDueRows();

    std::vector<RankData> boardRows;
    LeaderBoardState boardState = LeaderBoardState::LOADING_DATA;
    double populatedAt = 0;
    float rowHeight = 0;
    float rowSpacing = 0;
    float rowPaddingTop = 0;
};

class UIRanking final : public Corvane::UIPage {
public:
    Ref<RectTransform> safeAreaTransform;
    Ref<RankingScrollViewManager> scrollViewManager;
    Ref<ToggleHandler> toggleHandler;
    Ref<RankRowItem> userRankRowItem;

    /// The list's viewport, which gives up `pinnedRowSpace` at its bottom while the pinned row shows.
    Ref<RectTransform> boardViewport;
    float pinnedRowSpace = 0;

    void Init() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;
    void Hide();

    void LoadWeeklyData();
    void LoadAllTimeData();
    std::vector<RankData> GetRankDataFromPlayerRankingModels(std::vector<PlayerRankingModel> list,
                                                             int playerScore) const;
    void HandleUserRank(const UserData& user, std::vector<RankData>& list);

    LeaderBoardState State() const { return _state; }
    LeaderBoardState TargetState() const { return _targetState; }

private:
    void ShowPinnedRow(bool shown);

    LeaderBoardState _state = LeaderBoardState::LOADING_DATA;
    LeaderBoardState _targetState = LeaderBoardState::LOADING_DATA;
};

} // namespace Pellio

/*
 * Fills the ranking page with a weekly or an all-time board and flies its rows in one after
 * another. A toggle that turns on calls back into the page, which loads that board, ranks it
 * together with the player and hands the rows to the scroll view. The scroll view clears the old
 * rows, sizes its content for the whole board, then creates rows from frame to frame as their
 * delays pass. The all-time board also pins the player's own row below the list and shortens the
 * viewport to make room. Opening the page loads the weekly board directly, because the toggles are
 * preset without notifying.
 */
#include "screens/ranking/ui_ranking.h"

#include "framework/language/language_utils.h"
#include "framework/language/persistent_font_manager.h"
#include "framework/ui/notch_save_area.h"
#include "framework/ui/pages/ui_controller.h"
#include "gameplay/flow/game_controller.h"
#include "live/profile/profile_images.h"
#include "live/ranking/rank_loaders.h"
#include "platform/core/clock.h"
#include "platform/core/culture.h"
#include "platform/core/log.h"
#include "platform/tweening/tweens.h"

#include <fmt/format.h>

namespace Pellio {
namespace {

constexpr int SECONDS_PER_HOUR = 3600;
constexpr int SECONDS_PER_DAY = 24 * SECONDS_PER_HOUR;
constexpr float ROW_OVERSHOOT = 1.2f;

const Sprite* Avatar(int profileId) {
    // A damaged list may name an avatar that does not exist: the row then shows an empty frame.
    return Sprite::Find(ProfileImages::PathOf(profileId));
}

void ApplyFont(const Component& component) {
    if (auto* fonts = Language::PersistentFontManager::Instance())
        fonts->RegisterAndApplyFontToUI(&component.Object());
}

} // namespace

void RankRowItem::ShowRank(int rank) {
    rankText->SetText(std::to_string(rank));
    if (!rankIcon) return;
    const Sprite* medals[] = {firstRankIcon, secondRankIcon, thirdRankIcon};
    // Only ranks 1 to 3 index the array, rank 2 reading medals[1]. For other ranks, zero included,
    // the icon is hidden and its sprite left alone.
    const bool hasMedal = rank >= 1 && rank <= 3;
    if (hasMedal) rankIcon->sprite = medals[rank - 1];
    rankIcon->Object().SetActive(hasMedal);
    // A medal carries the rank in its own picture's place; the number stays readable over it.
}

void RankRowItem::ShowPlayer(const std::string& name, int profileId, int score) {
    // A player's name is their own text: it is never read as markup.
    playerNameText->richText = false;
    playerNameText->SetText(name);
    profileImage->sprite = Avatar(profileId);
    scoreText->SetText(Culture::FormatGrouped(score));
}

void RankRowItem::Init(const RankData& data, LeaderBoardState state) {
    // The player's row is found by user id, so another entry with the same name is not
    // highlighted.
    const bool isPlayer = data.UserId() == Corvane::GameController::UserProfileData().UserId;
    background->sprite = isPlayer ? selectedBackgroundSprite : defaultBackgroundSprite;
    ShowRank(data.Rank());
    ShowPlayer(data.PlayerName(), data.ProfileId(), data.Score());
    scoresHeaderText->SetText(
        LanguageUtils::GetLocaleString(state == LeaderBoardState::SHOWING_WEEKLY ? "Scores" : "Levels"));
    ApplyFont(*this);
}

void RankRowItem::UserInit(int rank, const std::string& userName, int allTimeScore, int profileId) {
    constexpr int LAST_RANK = AllTimeRankLoader::TOTAL_LIST_SIZE_FOR_ALL_TIME;
    // Rank 200 shows as "200"; rank 350 is first written as 200 and then replaced by "200+". The
    // replacement must follow ShowRank, which sets the same text.
    ShowRank(std::min(rank, LAST_RANK));
    if (rank > LAST_RANK) rankText->SetText(fmt::format("{}+", LAST_RANK));
    ShowPlayer(userName, profileId, allTimeScore);
    scoresHeaderText->SetText(LanguageUtils::GetLocaleString("Levels"));
}

void ToggleHandler::WhenCreated() {
    // Looks through direct children only and takes the first whose name matches. It serves just
    // the toggles not already assigned, so renaming those children breaks the lookup.
    const auto childToggle = [this](std::string_view name) -> Toggle* {
        for (int i = 0; i < GetTransform().ChildCount(); ++i)
            if (GameObject& child = GetTransform().Child(i).Object(); child.name == name)
                return child.GetComponent<Toggle>();
        return nullptr;
    };
    if (!weeklyToggle) weeklyToggle = childToggle("WeeklyToggle");
    if (!allTimeToggle) allTimeToggle = childToggle("AllTimeToggle");
}

void ToggleHandler::InitToggles() {
    if (ToggleGroup* group = toggleGroup) {
        weeklyToggle->SetGroup(group);
        allTimeToggle->SetGroup(group);
    }
    weeklyToggle->Object().SetActive(true);
    allTimeToggle->Object().SetActive(true);
    // Both states are set silently so that no board loads from here: PlayShowAnimation loads the
    // weekly one itself right after, and a notification would build it twice.
    weeklyToggle->SetIsOnWithoutNotify(true);
    allTimeToggle->SetIsOnWithoutNotify(false);
    SetListeners();
    UpdateToggleStyles();
    UpdateWeeklyTimeLeft();
}

void ToggleHandler::SetListeners() {
    // InitToggles runs each time the page opens, so earlier listeners are dropped first; otherwise
    // one switch would load its board several times.
    weeklyToggle->onValueChanged.Remove(this);
    allTimeToggle->onValueChanged.Remove(this);
    weeklyToggle->onValueChanged.Add(this, [this](bool on) {
        // A switch can report twice, once for the toggle going off and once for the one coming on.
        // Only the second may start a load.
        if (!on) return;
        UpdateToggleStyles();
        if (OnWeeklySelected) OnWeeklySelected();
    });
    allTimeToggle->onValueChanged.Add(this, [this](bool on) {
        if (!on) return;
        UpdateToggleStyles();
        if (OnAllTimeSelected) OnAllTimeSelected();
    });
}

void ToggleHandler::UpdateToggleStyles() {
    ApplyToggleStyle(*weeklyToggle);
    ApplyToggleStyle(*allTimeToggle);
    // The time left is the weekly board's: its holder shows with that board only.
    if (weeklyTimeLeftText)
        if (Transform* holder = weeklyTimeLeftText->GetTransform().Parent())
            holder->Object().SetActive(weeklyToggle->IsOn());
}

void ToggleHandler::ApplyToggleStyle(Toggle& toggle) {
    const bool on = toggle.IsOn();
    if (Image* image = toggle.Object().GetComponentInChildren<Image>())
        image->sprite = on ? selectedSprite : unselectedSprite;
    if (Text* text = toggle.Object().GetComponentInChildren<Text>())
        text->color = on ? selectedTextColor : unselectedTextColor;
}

// With 200000 seconds left, 200000 / 86400 gives 2 days, and the remaining 27200 / 3600 gives 7
// hours. Less than an hour left already reads as zero days and hours, and a week end in the past
// is held at zero instead of going negative.
std::string ToggleHandler::TimeLeftText(int64_t weekEnd, int64_t now) {
    const int64_t remaining = weekEnd - now;
    const int days = remaining <= 0 ? 0 : static_cast<int>(remaining / SECONDS_PER_DAY);
    const int hours = remaining <= 0 ? 0 : static_cast<int>(remaining % SECONDS_PER_DAY / SECONDS_PER_HOUR);
    return LanguageUtils::GetLocaleString("Time_days_hours", {{"0", days}, {"1", hours}});
}

// InitToggles calls this once per opening; the text does not count down by itself while the page
// stays open.
void ToggleHandler::UpdateWeeklyTimeLeft() {
    if (!weeklyTimeLeftText) return;
    weeklyTimeLeftText->SetText(
        TimeLeftText(WeeklyRankingPrefs::LoadWeekEndTimestamp(), DateTime::UtcNow().ToUnixSeconds()));
}

void RankingScrollViewManager::KillActiveSequences() {
    for (const Tweening::SequenceHandle& sequence : activeSequences)
        if (sequence) sequence->Kill();
    activeSequences.clear();
}

void RankingScrollViewManager::ClearCurrentRows() {
    // The tweens move the rows destroyed just below, so they are stopped first.
    KillActiveSequences();
    for (const Ref<RankRowItem>& row : activeRowItems)
        if (row) Destroy(row->Object());
    activeRowItems.clear();
    // Emptying this together with activeRowItems makes the two sizes equal, which keeps EachFrame
    // from creating rows of the old board.
    boardRows.clear();
}

void RankingScrollViewManager::PopulateLeaderboard(const std::vector<RankData>& rows,
                                                   LeaderBoardState state) {
    ClearCurrentRows();
    content->SetAnchoredPosition({0, 0});
    // The height comes from the prototype, so the content can be sized before a single row exists.
    rowHeight = static_cast<const RectTransform&>(rowTemplate.Prototype().GetTransform()).SizeDelta().y;
    rowSpacing = layout->spacing;
    rowPaddingTop = static_cast<float>(layout->padding.top);
    // Copied, because most rows are made in later frames, when the caller's list may be gone.
    boardRows = rows;
    boardState = state;
    populatedAt = Time::GameTime();
    activeRowItems.reserve(rows.size());
    // Sized for the full board at once, so the scroll range does not grow while rows are still
    // arriving.
    UpdateContentHeight(rowPaddingTop, rowHeight, rowSpacing, RowCount());
    // The first row has no delay, so it is made here rather than in the next frame.
    MakeDueRows();
}

void RankingScrollViewManager::EachFrame() {
    if (activeRowItems.size() < boardRows.size()) MakeDueRows();
}

void RankingScrollViewManager::MakeDueRows() {
    const double elapsed = Time::GameTime() - populatedAt;
    // The number of rows made so far is also the index of the next one. At 0.12 seconds, rows 0, 1
    // and 2 are due (0, 0.05 and 0.10) and row 3 waits for 0.15; after a slow frame the loop
    // catches up on every row that is due.
    while (activeRowItems.size() < boardRows.size()) {
        const int index = static_cast<int>(activeRowItems.size());
        const float delay = static_cast<float>(index) * ROW_ITEM_DELAY;
        if (delay > elapsed) break;
        GameObject& object = rowTemplate.Instantiate(&content->GetTransform());
        RankRowItem* row = object.GetComponent<RankRowItem>();
        row->Init(boardRows[static_cast<size_t>(index)], boardState);
        activeRowItems.emplace_back(row);
        // This pushes the row's sequence last, which the back() call below relies on. The delay
        // set inside counts from now, so it is replaced by the planned delay minus the time
        // already passed.
        AnimateRowItem(RectTransform::Of(object), index, rowPaddingTop, rowHeight, rowSpacing);
        // Its flight keeps to the board's schedule, however late in the frame the row was made.
        activeSequences.back()->SetDelay(static_cast<float>(delay - elapsed));
    }
}

void RankingScrollViewManager::AnimateRowItem(RectTransform& row, int index, float paddingTop,
                                              float rowHeight, float spacing) {
    // With a height of 100, spacing 10 and top padding 20, row 2 gets y = 110 * 2 + 20 = 240. It
    // starts at -440 and rises 200 units to -240, since positions below the top are negative.
    const float y = (rowHeight + spacing) * static_cast<float>(index) + paddingTop;
    row.SetAnchoredPosition({0, -INITIAL_OFFSET - y});
    row.SetLocalScale(0);
    const Ref<RectTransform> target = &row;
    Tweening::SequenceHandle sequence = Tweening::NewSequence();
    // Join runs the scaling alongside the move. OutBack carries the scale a little past full size
    // before it settles at 1.
    sequence
        ->Append(Tweening::AnchoredMoveY(target, -y, ANIMATION_DURATION)->SetEase(Tweening::Ease::OutQuint))
        ->Join(Tweening::Scale(target, 1.0f, ANIMATION_DURATION)
                   ->SetEase(Tweening::Ease::OutBack, ROW_OVERSHOOT));
    sequence->SetDelay(static_cast<float>(index) * ROW_ITEM_DELAY)->SetTarget(&row.Object());
    activeSequences.push_back(std::move(sequence));
}

void RankingScrollViewManager::UpdateContentHeight(float paddingTop, float rowHeight, float spacing,
                                                   int count) {
    // Three rows with the same sizes give 110 * 3 + 20 = 350, counting one spacing after the last
    // row. An empty board leaves only the padding.
    content->SetSizeDelta(
        {content->SizeDelta().x, (rowHeight + spacing) * static_cast<float>(count) + paddingTop});
}

void UIRanking::Init() {
    Corvane::NotchSaveArea::RegisterRectTransform(safeAreaTransform);
    toggleHandler->OnWeeklySelected = [this] {
        // The loaders called here finish before returning, so LOADING_DATA lasts only until the
        // new board has been handed over.
        _state = LeaderBoardState::LOADING_DATA;
        _targetState = LeaderBoardState::SHOWING_WEEKLY;
        LoadWeeklyData();
    };
    toggleHandler->OnAllTimeSelected = [this] {
        _state = LeaderBoardState::LOADING_DATA;
        _targetState = LeaderBoardState::SHOWING_ALL_TIME;
        LoadAllTimeData();
    };
    _state = LeaderBoardState::LOADING_DATA;
}

void UIRanking::PlayShowAnimation() {
    Object().SetActive(true);
    // Puts the toggles back to weekly at each opening, which matches the board loaded next.
    toggleHandler->InitToggles();
    LoadWeeklyData();
    Corvane::UIController::OnPageOpened(*this);
}

void UIRanking::PlayHideAnimation() {
    Corvane::UIController::OnPageClosed(*this);
}

void UIRanking::Hide() {
    scrollViewManager->ClearCurrentRows();
    Corvane::UIController::HidePage<UIRanking>();
}

std::vector<RankData> UIRanking::GetRankDataFromPlayerRankingModels(std::vector<PlayerRankingModel> list,
                                                                    int playerScore) const {
    return RankWithPlayer(std::move(list), Corvane::GameController::UserProfileData(), playerScore);
}

void UIRanking::ShowPinnedRow(bool shown) {
    // The viewport is shifted relative to where it stands, so a repeated call must do nothing.
    // With a space of 120, showing moves its bottom from 0 to 120 and hiding brings it back to 0;
    // showing twice without this check would leave it at 240.
    if (userRankRowItem->Object().ActiveSelf() == shown) return;
    userRankRowItem->Object().SetActive(shown);
    if (!boardViewport) return;
    const Vector2 bottomLeft = boardViewport->OffsetMin();
    boardViewport->SetOffsetMin({bottomLeft.x, bottomLeft.y + (shown ? pinnedRowSpace : -pinnedRowSpace)});
}

void UIRanking::LoadWeeklyData() {
    ShowPinnedRow(false);
    std::vector<PlayerRankingModel> bots = WeeklyRankLoader().GetPlayerList();
    const UserData& user = Corvane::GameController::UserProfileData();
    scrollViewManager->PopulateLeaderboard(
        GetRankDataFromPlayerRankingModels(std::move(bots), user.WeeklyScore),
        LeaderBoardState::SHOWING_WEEKLY);
    _state = LeaderBoardState::SHOWING_WEEKLY;
}

void UIRanking::LoadAllTimeData() {
    std::vector<PlayerRankingModel> bots = AllTimeRankLoader().GetPlayerList();
    const UserData& user = Corvane::GameController::UserProfileData();
    std::vector<RankData> rows = GetRankDataFromPlayerRankingModels(std::move(bots), user.AllTimeScore);
    // Must come before PopulateLeaderboard, because it removes the last entry from the list that
    // will be shown.
    HandleUserRank(user, rows);
    scrollViewManager->PopulateLeaderboard(rows, LeaderBoardState::SHOWING_ALL_TIME);
    _state = LeaderBoardState::SHOWING_ALL_TIME;
}

void UIRanking::HandleUserRank(const UserData& user, std::vector<RankData>& list) {
    // The rank is looked up before the last entry is dropped, so a player in last place is still
    // in the list at that moment.
    userRankRowItem->UserInit(AllTimePlayerRank(list, user.UserId), user.UserName, user.AllTimeScore,
                              user.ProfileId);
    ShowPinnedRow(true);
    if (!list.empty()) list.pop_back();
}

} // namespace Pellio

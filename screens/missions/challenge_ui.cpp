/*
 * Fills a scrolling list with one row per mission of the current season and marks how far the
 * player has come. Opening fetches the season through the manager, builds the rows in mission
 * order and then marks them by index, so a row's position in the stored list must match its
 * mission's position in the season. Closing runs a hide animation, and the panel stays active
 * until that animation's callback switches it off.
 */
#include "screens/missions/challenge_ui.h"

#include "framework/audio/audio_controller.h"
#include "framework/language/language_utils.h"
#include "framework/language/persistent_font_manager.h"
#include "framework/ui/pages/ui_controller.h"
#include "live/season/challenge_manager.h"
#include "platform/core/culture.h"

namespace Pellio {
namespace {

constexpr float SCALE = 1.1f;
constexpr float SHOW_TIME = 0.5f;
constexpr float HIDE_TIME = 0.4f;

void Show(const Ref<Image>& image, bool shown) {
    if (image) image->Object().SetActive(shown);
}

} // namespace

void ChallengeItem::AssignRewardData(const Sprite* sprite, int amount) {
    if (rewardItemImage) rewardItemImage->sprite = sprite;
    if (rewardCountText) rewardCountText->SetText("+" + std::to_string(amount));
}

void ChallengeItem::AssignNumberText(int number) {
    if (numberText) numberText->SetText(std::to_string(number));
}

void ChallengeItem::DisableLongImage() {
    Show(longImage, false);
}

void ChallengeItem::ShiningEffect(bool enabled) {
    Show(shiningEffectImage, enabled);
}

// Nothing here turns this state back; an unfinished look comes only from a freshly built row.
void ChallengeItem::RewardHasBeenGranted() {
    Show(tickImage, true);
    Show(lockImage, false);
    Show(rewardItemImage, false);
    if (rewardCountText) rewardCountText->Object().SetActive(false);
    if (buttonImage) buttonImage->sprite = greenButtonSprite;
}

void ChallengeUI::WhenCreated() {
    closeButton->onClick.Add(this, &ChallengeUI::ClosePanel);
}

void ChallengeUI::ShowPanel() {
    // Reopening during the hide animation clears the flag, so a hide callback that still arrives
    // leaves the panel active.
    isClosing = false;
    Object().SetActive(true);
    if (auto* fonts = Language::PersistentFontManager::Instance()) fonts->RegisterAndApplyFontToUI(&Object());
    InitializeChallengeUI();
    LoadChallengeData();
    coreUI.Show(SCALE, SHOW_TIME);
    UIController::OnPopupWindowOpened(*this);
}

void ChallengeUI::ClosePanel() {
    // IsOpened stays true while the panel is hiding, so isClosing is what stops a second press
    // from playing the sound and reporting the close twice.
    if (!IsOpened() || isClosing) return;
    isClosing = true;
    AudioController::PlaySound(AudioController::AudioClips().buttonSound);
    UIController::OnPopupWindowClosed(*this);
    const Ref<ChallengeUI> self = this;
    coreUI.Hide(SCALE, HIDE_TIME, 0, false, [self] {
        if (!self || !self->isClosing) return;
        self->isClosing = false;
        self->Object().SetActive(false);
    });
}

void ChallengeUI::InitializeChallengeUI() {
    ChallengeManager* manager = ChallengeManager::Instance();
    if (!manager) return;
    currentSeasonHandler = &manager->CurrentSeasonHandler();
    currentSeasonInfo = &currentSeasonHandler->GetCurrentSeasonInfo();
    // AssignItemInScrolls only appends; without this, rows of the last opening would shift the
    // indexes that LoadChallengeData uses.
    spawnedChallengeItems.clear();
    AssignItemInScrolls();
    // The test is case-sensitive, and a season name that already contains the word leaves the
    // label's text untouched.
    if (currentSeasonInfo->seasonName.find("Mission") == std::string::npos && currentSeasonNameText)
        currentSeasonNameText->SetText(Culture::ToUpper(LanguageUtils::GetLocaleString("Mission")) + " " +
                                       currentSeasonInfo->seasonName);
}

void ChallengeUI::AssignItemInScrolls() {
    const std::vector<Transform*> oldRows = content->Children();
    for (Transform* child : oldRows) {
        // Hidden first, so an old row cannot show beside the new ones if its destruction takes
        // effect later.
        child->Object().SetActive(false);
        Destroy(child->Object());
    }
    const auto& challenges = currentSeasonInfo->challenges;
    for (size_t i = 0; i < challenges.size(); ++i) {
        GameObject& row = challengeItemPrefab.Instantiate(content.Get());
        auto* item = row.GetComponent<ChallengeItem>();
        const RewardData* reward = currentSeasonHandler->GetChallengeRewardData(challenges[i].rewardDataType);
        // A mission without reward data gets no picture but still shows its count.
        item->AssignRewardData(reward ? reward->GetRewardSprite(challenges[i].rewardCount) : nullptr,
                               challenges[i].rewardCount);
        item->AssignNumberText(static_cast<int>(i) + 1);
        // The last row has no next stop to lead to.
        if (i + 1 == challenges.size()) item->DisableLongImage();
        spawnedChallengeItems.emplace_back(item);
    }
}

// With five missions and a current index of 2, rows 0 and 1 are ticked and row 2 shines.
void ChallengeUI::LoadChallengeData() {
    const int current = currentSeasonInfo->currentChallengeIndex;
    for (int i = 0; i < static_cast<int>(spawnedChallengeItems.size()); ++i) {
        ChallengeItem& item = *spawnedChallengeItems[static_cast<size_t>(i)];
        item.ShiningEffect(false);
        if (i < current) item.RewardHasBeenGranted();
    }
    // A completed season has no shining row, and the bounds test covers an index that has moved
    // past the last mission.
    if (!currentSeasonHandler->IsSeasonCompleted() &&
        current < static_cast<int>(spawnedChallengeItems.size()))
        spawnedChallengeItems[static_cast<size_t>(current)]->ShiningEffect(true);
}

} // namespace Pellio

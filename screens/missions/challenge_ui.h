#pragma once

// The mission list: every mission of the season as a numbered stop on a path, with its reward, the done
// ones ticked and the current one shining. The rows are rebuilt each time it opens.

#include "framework/ui/pages/ui_page.h"
#include "framework/ui/ui_animations.h"
#include "live/season/current_season_handler.h"
#include "platform/scene/prefab.h"
#include "platform/text/text.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/image.h"

namespace Pellio {

/// One mission's row.
class ChallengeItem final : public UIComponent {
public:
    Ref<Image> shiningEffectImage;
    const Sprite* greenButtonSprite = nullptr;
    const Sprite* redButtonSprite = nullptr; ///< Kept for authors; no state shows it.
    Ref<Image> buttonImage;
    Ref<Text> rewardCountText;
    Ref<Text> numberText;
    Ref<Image> longImage; ///< The path on to the next row.
    Ref<Image> tickImage;
    Ref<Image> lockImage;
    Ref<Image> rewardItemImage;

    void AssignRewardData(const Sprite* sprite, int amount);
    void AssignNumberText(int number);
    void DisableLongImage();
    void ShiningEffect(bool enabled);
    void RewardHasBeenGranted();
};

class ChallengeUI final : public UIComponent, public IPopupWindow {
public:
    Ref<RectTransform> content;
    Prefab challengeItemPrefab; ///< Its root carries a `ChallengeItem`.
    Ref<Button> closeButton;
    Ref<Text> currentSeasonNameText;
    UIScaleAnimation coreUI;

    void WhenCreated() override;

    /// From the main menu's mission button.
    void ShowPanel();
    void ClosePanel();
    void InitializeChallengeUI();
    void AssignItemInScrolls();
    void LoadChallengeData();

    bool IsOpened() const override { return Object().ActiveSelf(); }
    const std::vector<Ref<ChallengeItem>>& SpawnedChallengeItems() const { return spawnedChallengeItems; }

private:
    CurrentSeasonHandler* currentSeasonHandler = nullptr;
    const SeasonInfo* currentSeasonInfo = nullptr;
    std::vector<Ref<ChallengeItem>> spawnedChallengeItems;
    bool isClosing = false;
};

} // namespace Pellio

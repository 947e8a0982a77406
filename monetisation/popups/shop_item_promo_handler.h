#pragma once

// The shop promotion: one store product offered in a popup of its own, in turns through a list, skipping
// what is owned or not on offer today, and no more often than an interval.

#include "framework/common.h"
#include "framework/tween/tween_case.h"
#include "framework/ui/pages/ui_page.h"
#include "monetisation/popups/popup_settings.h"
#include "platform/core/date_time.h"
#include "platform/scene/game_object.h"

namespace Pellio {

class ShopPromoPreferenceManager {
public:
    static constexpr char LAST_SHOWN_INDEX_KEY[] = "LastShownPromoIndex";
    static constexpr char LAST_SHOWN_TIME_KEY[] = "LastShownShopPromoTime";

    /// -1 when nothing was promoted yet.
    static int GetLastShownIndex();
    static void SaveLastShownIndex(int index);
    /// The earliest date when nothing was promoted yet, or when the record cannot be read.
    static Platform::DateTime GetLastShownTime();
    static void SaveLastShownTime(Platform::DateTime date);
};

/// A popup window while its popup is up, so that nothing else opens over it.
class ShopItemPromoHandler final : public IPopupWindow {
public:
    static constexpr int DEFAULT_TIME_INTERVAL_MINUTES = 6;
    static constexpr float FADE_DURATION = 0.5f;

    /// The settings outlive the handler.
    explicit ShopItemPromoHandler(const ShopPromotionPopUps& shopPromotionPopUps);

    bool ShowPopup();
    bool ShouldShowPopup() const;
    /// The next product of the rotation that is on offer; null after a pass that found none.
    const ShopDataInfo* GetNextShopDataInfo();
    static bool IsAvailableForPromotion(ProductKeyType key);
    void DisplayPopup(const ShopDataInfo& info);
    void ConfigurePopup(GameObject& popup, const ShopDataInfo& info);
    /// Fades the popup out, then destroys it.
    void HidePopup();
    void OnPopupClosed() { HidePopup(); }
    GameObject* GetPopupInstance() const { return popupInstance.Get(); }
    bool IsOpened() const override { return popupInstance != nullptr; }
    int LastShownIndex() const { return lastShownIndex; }

private:
    const ShopPromotionPopUps& shopPromotionPopUps;
    Prefab shopPromoPrefab;
    Ref<GameObject> popupInstance;
    int lastShownIndex = -1;
};

} // namespace Pellio

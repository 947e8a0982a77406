/*
 * Picks the next shop product to promote, shows it in a popup and records in the preferences when
 * that happened and how far the rotation has come. ShowPopup runs the whole path: the interval
 * check, the choice from the rotation, the display, then the saved time. The records are read back
 * later, so the rotation and the waiting time carry on after a restart. While popupInstance is set
 * the handler counts as an open window, and HidePopup ends that as the fade begins.
 */
#include "monetisation/popups/shop_item_promo_handler.h"

#include "framework/language/persistent_font_manager.h"
#include "framework/tween/ui_tween_cases.h"
#include "framework/ui/pages/ui_controller.h"
#include "monetisation/iap/iap_manager.h"
#include "monetisation/popups/shop_popup_reward_holder.h"
#include "monetisation/shop/todays_bundle.h"
#include "platform/core/log.h"
#include "platform/core/preferences.h"
#include "platform/ui/canvas.h"

#include <charconv>

namespace Pellio {

int ShopPromoPreferenceManager::GetLastShownIndex() {
    return Preferences::GetInt(LAST_SHOWN_INDEX_KEY, -1);
}

void ShopPromoPreferenceManager::SaveLastShownIndex(int index) {
    Preferences::SetInt(LAST_SHOWN_INDEX_KEY, index);
    Preferences::Save();
}

DateTime ShopPromoPreferenceManager::GetLastShownTime() {
    const std::string text = Preferences::GetString(LAST_SHOWN_TIME_KEY, "0");
    int64_t ticks = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    // The whole text must be a number in range: "12x" stops early, and a number too big for 64
    // bits sets the error. Such a record falls back to the default date, which ShouldShowPopup
    // takes as due at once.
    if (error != std::errc() || end != text.data() + text.size() || ticks < 0 ||
        ticks > DateTime::MAX_TICKS) {
        Log::Warning("The time of the last shop promotion could not be read: {}", text);
        return DateTime();
    }
    return ticks == 0 ? DateTime() : DateTime(ticks, Platform::DateTimeKind::Local);
}

void ShopPromoPreferenceManager::SaveLastShownTime(DateTime date) {
    Preferences::SetString(LAST_SHOWN_TIME_KEY, std::to_string(date.Ticks()));
    Preferences::Save();
}

// The rotation resumes from the saved index. The settings are held by reference, and the entries
// that GetNextShopDataInfo returns point into them.
ShopItemPromoHandler::ShopItemPromoHandler(const ShopPromotionPopUps& shopPromotionPopUps)
    : shopPromotionPopUps(shopPromotionPopUps), shopPromoPrefab(shopPromotionPopUps.popUpPrefab),
      lastShownIndex(ShopPromoPreferenceManager::GetLastShownIndex()) {}

bool ShopItemPromoHandler::ShowPopup() {
    if (!ShouldShowPopup()) return false;
    const ShopDataInfo* info = GetNextShopDataInfo();
    if (!info) {
        Log::Warning("No valid shop data info found to display.");
        return false;
    }
    DisplayPopup(*info);
    // Reached only after a product was chosen, so a pass that finds none leaves the old time in
    // place and the next check may try again.
    ShopPromoPreferenceManager::SaveLastShownTime(DateTime::Now());
    return true;
}

bool ShopItemPromoHandler::ShouldShowPopup() const {
    const DateTime last = ShopPromoPreferenceManager::GetLastShownTime();
    if (last == DateTime()) return true;
    // With a setting of 0 the interval is 6: at 5.9 minutes after the last popup the answer is
    // false, at 6.0 it is true.
    const int interval = shopPromotionPopUps.timeIntervalInMinutes > 0
                             ? shopPromotionPopUps.timeIntervalInMinutes
                             : DEFAULT_TIME_INTERVAL_MINUTES;
    return (DateTime::Now() - last).TotalMinutes() >= interval;
}

const ShopDataInfo* ShopItemPromoHandler::GetNextShopDataInfo() {
    const auto& infos = shopPromotionPopUps.shopDataInfos;
    if (infos.empty()) {
        Log::Error("No shop data infos available.");
        return nullptr;
    }
    const int count = static_cast<int>(infos.size());
    // A list of one has no turn to remember, so its index is not written to the preferences.
    if (count == 1) {
        lastShownIndex = 0;
        return IsAvailableForPromotion(infos[0].productKeyType) ? &infos[0] : nullptr;
    }
    // One pass runs from the entry after the last one shown up to the end of the list; after a pass that
    // found nothing, the next starts again at the top.
    int index = ((lastShownIndex + 1) % count + count) % count;
    // With five entries and index 2 shown last, the pass looks at 3 and 4, then the index wraps to
    // 0 and the loop ends. With -1 or 4 it starts at 0 and can look at all five, which is why the
    // test comes after the body.
    do {
        lastShownIndex = index;
        if (IsAvailableForPromotion(infos[static_cast<size_t>(index)].productKeyType)) {
            ShopPromoPreferenceManager::SaveLastShownIndex(index);
            return &infos[static_cast<size_t>(index)];
        }
        index = (index + 1) % count;
    } while (index != 0);
    lastShownIndex = -1;
    ShopPromoPreferenceManager::SaveLastShownIndex(-1);
    Log::Warning("No available shop data info found.");
    return nullptr;
}

bool ShopItemPromoHandler::IsAvailableForPromotion(ProductKeyType key) {
    const bool isRecorded = IAPManager::ProductSave(key).value;
    const ProductData product = IAPManager::GetProductData(key);
    // The settings know the kind of a product before the store has answered.
    const IAPItem* item = IAPManager::GetIAPItem(key);
    const ProductType type = item ? item->productType : product.GetProductType();
    // Either sign of ownership is enough, the store's or the game's own record. A consumable is
    // not ruled out here by an earlier purchase.
    if (type == ProductType::NonConsumable && (product.IsPurchased() || isRecorded)) return false;
    if (key != ProductKeyType::TodaysPack) return true;
    TodaysBundleHandler bundle(ShopDatabase::Shipped());
    const std::optional<TodaysBundleInfo> today = bundle.GetTodaysBundle();
    return today && today->isAvailable && !today->isPurchased;
}

void ShopItemPromoHandler::DisplayPopup(const ShopDataInfo& info) {
    if (popupInstance) HidePopup();
    Log::Info("Showing promotion for: {}", EnumName(info.productKeyType));
    if (!shopPromoPrefab) {
        Log::Error("The shop promotion popup has no template.");
        return;
    }
    // The popup stays inactive while its content and close action are put in place, and is
    // switched on only when it is complete.
    GameObject& popup = shopPromoPrefab.InstantiateInactive();
    popupInstance = popup;
    UIController::OnPopupWindowOpened(*this);
    ConfigurePopup(popup, info);
    popup.SetActive(true);
    if (auto* fonts = Language::PersistentFontManager::Instance()) fonts->RegisterAndApplyFontToUI(&popup);
}

void ShopItemPromoHandler::ConfigurePopup(GameObject& popup, const ShopDataInfo& info) {
    if (!info.popUpPanelPrefab) {
        Log::Error("Content panel prefab is null.");
        return;
    }
    // The popup names the place for its content; a popup without one takes it at its root.
    Transform* place = popup.GetTransform().FindDescendant("Content");
    GameObject& panel = info.popUpPanelPrefab.Instantiate(place ? place : &popup.GetTransform());
    // The popup is not active yet, so the search has to include inactive objects.
    auto* holder = panel.GetComponentInChildren<ShopPopupRewardHolder>(Inactive::Include);
    if (!holder) {
        Log::Warning("No ShopPopupRewardHolder found in the content panel.");
        return;
    }
    // The callback keeps a plain pointer to this handler, so the handler must live as long as the
    // panel can still call it.
    holder->SetCloseAction([this] { OnPopupClosed(); });
}

void ShopItemPromoHandler::HidePopup() {
    if (!popupInstance) return;
    GameObject& popup = *popupInstance;
    auto* group = popup.GetComponent<CanvasGroup>();
    if (!group) group = &popup.AddComponent<CanvasGroup>();
    group->alpha = 1;
    group->interactable = false;
    group->blocksRaycasts = false;
    // The fade works on its own reference. popupInstance is cleared at once, so another popup can
    // open during the fade and only the old one is destroyed at its end.
    const Ref<GameObject> fading = popup;
    popupInstance = {};
    // Closed as the fade starts: it takes no more presses and is going.
    UIController::OnPopupWindowClosed(*this);
    DOFade(Ref<CanvasGroup>(group), 0, {FADE_DURATION, 0, true})
        ->SetEasing(Ease::Type::QuadOut)
        ->OnComplete([fading] {
            if (fading) Destroy(*fading);
        });
}

} // namespace Pellio

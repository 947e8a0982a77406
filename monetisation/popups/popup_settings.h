#pragma once

// The daily popups' settings: which popups exist, the template each is made from, and the shop
// promotion's rotation of products. Read from data/promo_popups.json; the templates are named there and
// registered by the scenes.

#include "framework/common.h"
#include "monetisation/iap/product_key_type.h"
#include "platform/core/json.h"
#include "platform/scene/prefab.h"

#include <memory>
#include <string>
#include <vector>

namespace Pellio {

using Platform::Prefab;

enum class PopupTypeEnum { Cross_promotion = 0, Shop_item_promotion = 1, Free_reward = 2 };
ENUM_NAMES(PopupTypeEnum, Cross_promotion, Shop_item_promotion, Free_reward);

/// Not read by the game.
enum class PopupPriorityEnum { Single = 0, High = 1, Medium = 2, Low = 3 };
ENUM_NAMES(PopupPriorityEnum, Single, High, Medium, Low);

struct PopupSettingsSO {
    PopupTypeEnum popupType = PopupTypeEnum::Cross_promotion;
    PopupPriorityEnum popUpPriority = PopupPriorityEnum::Single;
    /// The template's registered name, and the template.
    std::string popUpPrefabName;
    Prefab popUpPrefab;

    virtual ~PopupSettingsSO() = default;

    PopupTypeEnum PopupType() const { return popupType; }
    PopupPriorityEnum PopUpPriority() const { return popUpPriority; }
    const Prefab& PopUpPrefab() const { return popUpPrefab; }

    template <class Visitor>
    void Fields(Visitor& field) {
        field("popUpPriority", popUpPriority);
        field("popUpPrefab", popUpPrefabName);
    }
};

/// One product of the shop promotion, and the content panel that sells it inside the popup.
struct ShopDataInfo {
    ProductKeyType productKeyType = ProductKeyType::NoAds;
    std::string popUpPanelPrefabName;
    Prefab popUpPanelPrefab;

    template <class Visitor>
    void Fields(Visitor& field) {
        field("productKeyType", productKeyType);
        field("popUpPanelPrefab", popUpPanelPrefabName);
    }
};

struct ShopPromotionPopUps final : PopupSettingsSO {
    /// 0 or less means 6.
    int timeIntervalInMinutes = 0;
    /// The rotation, in order.
    std::vector<ShopDataInfo> shopDataInfos;

    ShopPromotionPopUps() { popupType = PopupTypeEnum::Shop_item_promotion; }

    /// The first entry for the key, or null with an error in the log.
    const ShopDataInfo* GetShopDataInfoByProductType(ProductKeyType key) const;

    template <class Visitor>
    void Fields(Visitor& field) {
        PopupSettingsSO::Fields(field);
        field("timeIntervalInMinutes", timeIntervalInMinutes);
        field("shopDataInfos", shopDataInfos);
    }
};

struct PopupDatabaseSO {
    std::vector<std::shared_ptr<PopupSettingsSO>> popupsInfoList;

    const std::vector<std::shared_ptr<PopupSettingsSO>>& PopupsInfoList() const { return popupsInfoList; }

    /// The first entry of that type, or null with an error in the log.
    PopupSettingsSO* GetPopupInfoByType(PopupTypeEnum type) const;

    /// Reads a file under data/ that holds "crossPromotion" and "shopPromotion". Every template it
    /// names must be registered; a `DataError` says which is not.
    static PopupDatabaseSO Load(std::string_view file);
};

} // namespace Pellio

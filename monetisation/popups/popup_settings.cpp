/*
 * Loads the daily popups' settings from a data file, checks them and hands them over as a list
 * searched by popup type. PopupDatabaseSO::Load does the checking in one go: template names become
 * prefabs, app ids and store links are validated, and the first failure throws a DataError. The
 * lookups used afterwards do not throw for a missing entry; they log an error and return null.
 */
#include "monetisation/popups/popup_settings.h"

#include "monetisation/promo/app_info.h"
#include "platform/core/errors.h"
#include "platform/core/log.h"

#include <set>

namespace Pellio {
namespace {

struct PopupsFile {
    CrossPromotionAppsInfo crossPromotion;
    ShopPromotionPopUps shopPromotion;

    template <class Visitor>
    void Fields(Visitor& field) {
        field("crossPromotion", crossPromotion);
        field("shopPromotion", shopPromotion);
    }
};

Prefab Resolve(std::string_view file, std::string_view member, const std::string& name) {
    Prefab prefab = Platform::Prefabs::Find(name);
    if (!prefab)
        throw Platform::DataError(std::string(file), std::string(member), "there is no template " + name);
    return prefab;
}

} // namespace

const ShopDataInfo* ShopPromotionPopUps::GetShopDataInfoByProductType(ProductKeyType key) const {
    for (const ShopDataInfo& info : shopDataInfos)
        if (info.productKeyType == key) return &info;
    Log::Error("No ShopDataInfo found for ProductKeyType: {}", EnumName(key));
    return nullptr;
}

// The list keeps ownership, so the pointer is good only while the entry lives. Load adds no
// Free_reward entry, so a freshly loaded database gives null for that type.
PopupSettingsSO* PopupDatabaseSO::GetPopupInfoByType(PopupTypeEnum type) const {
    for (const auto& info : popupsInfoList)
        if (info && info->popupType == type) return info.get();
    Log::Error("No PopupInfo found for PopupType: {}", EnumName(type));
    return nullptr;
}

PopupDatabaseSO PopupDatabaseSO::Load(std::string_view file) {
    auto popups = Platform::LoadData<PopupsFile>(file);
    auto& cross = popups.crossPromotion;
    cross.popUpPrefab = Resolve(file, "crossPromotion.popUpPrefab", cross.popUpPrefabName);
    std::set<std::string> ids;
    for (const AppInfoSO& app : cross.appsInfo) {
        // The insert reports false for a repeat: with the ids "a", "b", "a" the third app throws.
        if (app.id.empty() || !ids.insert(app.id).second)
            throw Platform::DataError(std::string(file), "appsInfo", "each app needs an id of its own");
        // An empty link passes. The prefix test is case-sensitive, so a scheme in capitals is
        // refused.
        for (const std::string& link : {app.playStoreLink, app.appStoreLink})
            if (!link.empty() && !link.starts_with("https://") && !link.starts_with("http://"))
                throw Platform::DataError(std::string(file), "appsInfo",
                                          "a store link must be an http or https address");
    }
    auto& shop = popups.shopPromotion;
    shop.popUpPrefab = Resolve(file, "shopPromotion.popUpPrefab", shop.popUpPrefabName);
    for (ShopDataInfo& info : shop.shopDataInfos)
        info.popUpPanelPrefab = Resolve(file, "shopDataInfos.popUpPanelPrefab", info.popUpPanelPrefabName);

    PopupDatabaseSO database;
    // Each entry is stored as its concrete type, because PopUpManager gets it through the base
    // pointer and casts it back with dynamic_cast.
    database.popupsInfoList.push_back(std::make_shared<CrossPromotionAppsInfo>(std::move(cross)));
    database.popupsInfoList.push_back(std::make_shared<ShopPromotionPopUps>(std::move(shop)));
    return database;
}

} // namespace Pellio

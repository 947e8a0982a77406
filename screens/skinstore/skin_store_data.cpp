/*
 * Binds the store's products to their save records and answers which of them are unlocked. `Init`
 * on the database has to run before video counts are written, since a write without a record is
 * dropped.
 */
#include "screens/skinstore/skin_store_data.h"

#include "framework/save/save_controller.h"
#include "framework/skins/skin_data.h"

namespace Corvane::SkinStore {

void SkinStoreProductData::SetRewardedVideoWatchedAmount(int amount) {
    if (!save) return;
    save->rewardedVideoWatchedAmount = amount;
    SaveController::MarkAsSaveIsRequired();
}

void SkinStoreProductData::Init() {
    // The record is found by `uniqueId`, so changing a product's id leaves its watched videos
    // under the old key.
    save = SaveController::GetSaveObject<SkinSave>(SAVE_PREFIX + uniqueId);
}

void SkinStoreDatabase::Init() {
    for (SkinStoreProductData& product : products) product.Init();
    TabTypes = {SkinTab::World, SkinTab::Bus};
}

std::vector<SkinStoreProductData*> SkinStoreDatabase::ProductsOf(int tabIndex) {
    std::vector<SkinStoreProductData*> found;
    for (SkinStoreProductData& product : products)
        if (product.tabId == tabIndex) found.push_back(&product);
    return found;
}

bool SkinStoreProductContainer::IsUnlocked() const {
    return ProductData && !ProductData->isDummy && SkinData && SkinData->IsUnlocked();
}

} // namespace Corvane::SkinStore

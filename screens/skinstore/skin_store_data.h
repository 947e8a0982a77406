#pragma once

// What the skin store sells: its tabs and its products, each product standing for one skin of the skins
// core and priced in coins or in a number of rewarded videos.

#include "framework/currency/currency_type.h"
#include "framework/save/save_object.h"
#include "platform/core/enum_names.h"
#include "platform/scene/prefab.h"

#include <functional>
#include <string>
#include <vector>

namespace Corvane {
class ISkinData;
}

namespace Corvane::SkinStore {

/// The kind of skin that a tab sells.
enum class SkinTab { World = 0, Bus = 1 };
ENUM_NAMES(SkinTab, World, Bus);

enum class PreviewType { Preview_2D = 0, Preview_3D = 1 };
ENUM_NAMES(PreviewType, Preview_2D, Preview_3D);

struct TabData {
    using SimpleTabDelegate = std::function<void(const TabData& tab)>;

    std::string uniqueId;
    /// Shown on the tab, and its key in the string table.
    std::string name;
    /// An inactive tab gets no button.
    bool isActive = true;
    SkinTab type = SkinTab::World;
    PreviewType previewType = PreviewType::Preview_2D;
    /// Carries a `SkinPreview3D`; for a tab with a 3D preview.
    Prefab previewPrefab;
    std::string backgroundImage;
    Color backgroundColor = Color::White();
    Color panelColor = Color::White();
    Color tabActiveColor = Color::White();
    Color tabDisabledColor = Color::White();
    Color productBackgroundColor = Color::White();
};

class SkinStoreProductData {
public:
    enum class PurchaseType { InGameCurrency = 0, RewardedVideo = 1 };

    /// How many videos the player has watched towards this product.
    struct SkinSave final : ISaveObject {
        int rewardedVideoWatchedAmount = 0;

        template <class Visitor>
        void Fields(Visitor& field) {
            field("rewardedVideoWatchedAmount", rewardedVideoWatchedAmount, AtLeast(0));
        }
    };

    static constexpr char SAVE_PREFIX[] = "Skin Store Product :";

    /// Names the save record.
    std::string uniqueId;
    int id = 0;
    /// The index of its tab in the database's tabs.
    int tabId = 0;
    /// A placeholder, which can never be unlocked or selected.
    bool isDummy = false;
    std::string name;
    std::string openedSprite;
    std::string lockedSprite;
    std::string preview2DSprite;
    std::string skinId;
    /// The model that a 3D preview shows.
    Prefab previewPrefab;
    PurchaseType purchaseType = PurchaseType::InGameCurrency;
    CurrencyType currency = CurrencyType::Coins;
    /// Coins, or the number of videos.
    int cost = 1;

    int Tab() const { return tabId; }
    const std::string& Preview2DSprite() const {
        return preview2DSprite.empty() ? openedSprite : preview2DSprite;
    }

    /// Zero until the save record is bound.
    int RewardedVideoWatchedAmount() const { return save ? save->rewardedVideoWatchedAmount : 0; }

    /// Marks the save, so that a watched video is never lost with the launch.
    void SetRewardedVideoWatchedAmount(int amount);

    /// Binds the product to its save record.
    void Init();

private:
    SkinSave* save = nullptr;
};

struct SkinStoreDatabase {
    std::vector<TabData> tabs;
    std::vector<SkinStoreProductData> products;
    int coinsForAdsAmount = 0;
    CurrencyType currencyForAds = CurrencyType::Coins;
    /// Every kind of tab, filled by `Init`.
    std::vector<SkinTab> TabTypes;

    int CoinsForAds() const { return coinsForAdsAmount; }
    CurrencyType CurrencyForAds() const { return currencyForAds; }

    /// Binds every product to its save record. Neither products nor tabs may move afterwards.
    void Init();

    /// The products of the tab at `tabIndex`, in database order.
    std::vector<SkinStoreProductData*> ProductsOf(int tabIndex);
};

/// A product with the skin it stands for; a placeholder has none.
struct SkinStoreProductContainer {
    SkinStoreProductData* ProductData = nullptr;
    ISkinData* SkinData = nullptr;

    bool IsUnlocked() const;
};

} // namespace Corvane::SkinStore

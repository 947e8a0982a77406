#pragma once

#include "framework/currency/currency_type.h"
#include "framework/utilities/toggle_type.h"
#include "gameplay/powerups/pu_save.h"
#include "platform/core/json_reader.h"
#include "platform/scene/prefab.h"

#include <vector>

namespace Platform {
struct Sprite;
}

namespace Corvane::Stavoro {

/// How one power-up is authored: its price, its stock for a new player, the level from which it can be
/// used, and the template of the behaviour that does its work on the board.
struct PUSettings {
    enum class PurchaseType { Currency = 0, RewardedVideo = 1 };

    PUType type = PUType::Undo;
    const Sprite* icon = nullptr;
    Prefab behaviorPrefab;
    AudioClipToggle customAudioClip; ///< When on, it plays in place of the registry's activation sound.
    int defaultAmount = 0;
    std::string description; ///< Into the string table.
    int requiredLevel = 0;   ///< From which display number (from 1) it can be used; 0 for always.
    bool visualiseActiveState = false;
    Color backgroundColor = Color::White();
    PurchaseType purchaseOption = PurchaseType::Currency;
    CurrencyType currencyType = CurrencyType::Coins;
    int price = 0;
    int purchaseAmount = 1;
    std::string floatingMessage; ///< Into the string table; empty for none.

    /// Bound by `InitializeSave`; null before.
    PUSave* save = nullptr;

    /// Binds the record, giving a new player the default amount.
    void InitializeSave();

    bool IsUnlocked() const { return save->IsUnlocked; }
    void SetIsUnlocked(bool unlocked) { save->IsUnlocked = unlocked; }
    bool HasEnoughCurrency() const;
    bool IsCurrencyPurchaseType() const { return purchaseOption == PurchaseType::Currency; }

    template <class Visitor>
    void Fields(Visitor& field) {
        field("type", type);
        field("icon", icon);
        field("behaviorPrefab", behaviorPrefab);
        field("customAudioClip", customAudioClip);
        field("defaultAmount", defaultAmount, AtLeast(0));
        field("description", description);
        field("requiredLevel", requiredLevel, AtLeast(0));
        field("visualiseActiveState", visualiseActiveState);
        field("backgroundColor", backgroundColor);
        field("purchaseOption", purchaseOption);
        field("currencyType", currencyType);
        field("price", price, AtLeast(0));
        field("purchaseAmount", purchaseAmount, AtLeast(1));
        field("floatingMessage", floatingMessage);
    }
};

ENUM_NAMES(PUSettings::PurchaseType, Currency, RewardedVideo);

/// The power-ups of the game, in the order of the bar.
struct PUDatabase {
    std::vector<PUSettings> powerUps;

    template <class Visitor>
    void Fields(Visitor& field) {
        field("powerUps", powerUps);
    }

    /// Reads data/powerups.json. A type listed twice is an error of the data.
    static PUDatabase Load();
};

} // namespace Corvane::Stavoro

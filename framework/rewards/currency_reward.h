#pragma once

#include "framework/currency/currency_type.h"
#include "framework/rewards/reward.h"
#include "platform/text/text.h"
#include "platform/ui/image.h"

namespace Corvane {

/// Gives amounts of currencies: at once, or when a cloud of icons reaches its target.
class CurrencyReward final : public Reward {
public:
    struct CurrencyData {
        CurrencyType currencyType = CurrencyType::Coins;
        int amount = 0;
        Ref<Image> currencyImage; ///< Optional, as is the label.
        Ref<Text> amountText;
        std::string textFormating = "x{0}";
        bool formatTheNumber = false;
    };

    std::vector<CurrencyData> currencies;
    bool spawnCurrencyCloud = false;
    CurrencyType currencyCloudType = CurrencyType::Coins;
    int cloudElementsAmount = 10;
    Ref<RectTransform> currencyCloudSpawnPoint;
    Ref<RectTransform> currencyCloudTargetPoint;

    void Init() override;
    void ApplyReward() override;
};

} // namespace Corvane

#pragma once

#include "monetisation/iap/iap_manager.h"
#include "platform/text/text.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/image.h"

namespace Pellio {

/// Buys one product. It shows the price, currency code first, once the store has it, and a spinner before.
class IAPButton final : public Component {
public:
    Ref<Image> backImage;
    Ref<Button> button;
    Ref<Text> priceText;
    Ref<GameObject> loadingObject;
    const Sprite* activeBackSprite = nullptr;
    const Sprite* unactiveBackSprite = nullptr;
    ProductKeyType key = ProductKeyType::NoAds;

    void WhenCreated() override;

    void Init(ProductKeyType productKey);
    void UpdateState();
    void UpdateState(const std::optional<ProductData>& data);
    void SetDisabledState();

private:
    void OnClick();
};

} // namespace Pellio

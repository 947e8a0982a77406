#pragma once

#include "framework/currency/currency.h"
#include "platform/text/text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/image.h"

namespace Corvane {

/// A button that shows a price and takes it. It can be pressed only while the balance covers the price.
class UICurrencyButton final : public Component {
public:
    /// Which of the two changes when the price is out of reach.
    enum class DisableMode { Sprite, Color };

    DisableMode disableMode = DisableMode::Sprite;
    const Sprite* activeButtonSprite = nullptr;
    const Sprite* disabledButtonSprite = nullptr;
    Color activeButtonColor;
    Color disabledButtonColor;
    Ref<Button> button;
    Ref<Image> buttonImage;
    Ref<Text> buttonText;
    Ref<Image> currencyImage;
    Ref<CanvasGroup> textAndIconCanvasGroup;

    /// May be called again for another price.
    void Init(int price, CurrencyType type);
    void UpdateVisuals();

    /// Raised once the price has been taken.
    Event<>& Purchased() { return purchased; }

    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void Subscribe();
    void Unsubscribe();
    void OnButtonClicked();

    int currentPrice = 0;
    Currency* currency = nullptr;
    Event<> purchased;
};

} // namespace Corvane

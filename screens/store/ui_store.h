#pragma once

#include "framework/currency/currency_ui_panel_simple.h"
#include "framework/tween/tween_case.h"
#include "framework/ui/pages/ui_page.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/layout/layout_group.h"

namespace Corvane::IAPStore {

/// The store: the player's coins and a scrolling list of offers, which appear one after another. Its
/// close button shows only during a level; from the menu the player leaves it by the menu's own ways.
class UIStore : public UIPage {
public:
    static constexpr float DEFAULT_STORE_HEIGHT_OFFSET = 300;

    Ref<RectTransform> safeAreaTransform;
    Ref<CurrencyUIPanelSimple> coinsUI;
    Ref<VerticalLayoutGroup> layout;
    Ref<RectTransform> content;
    Ref<Button> closeButton;

    void WhenCreated() override;
    void Init() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;
    /// Keeps the list's height to its offers while some go, bought, with the page shown.
    void EachLateFrame() override;
    void Hide();

    /// Flies coins from an offer to the page's coin counter.
    void SpawnCurrencyCloud(Ref<RectTransform> from, CurrencyType currency, int amount,
                            SimpleCallback onComplete);

    /// The height the list needs for its active offers.
    float ContentHeight() const;

protected:
    /// Whether the close button shows.
    virtual bool ShowsCloseButton() const;
    virtual void HideThisPage();

private:
    void OnCloseButton();

    std::vector<TweenHandle> appearTweenCases;
    std::vector<Ref<RectTransform>> offersTransforms;
};

/// The same page with its close button always shown. Nothing in the game opens it.
class UIAppShop final : public UIStore {
protected:
    bool ShowsCloseButton() const override { return true; }
    void HideThisPage() override;
};

} // namespace Corvane::IAPStore

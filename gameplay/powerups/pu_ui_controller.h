#pragma once

#include "framework/tween/bounces.h"
#include "framework/tween/ease.h"
#include "framework/tween/tween_case.h"
#include "framework/ui/pages/ui_page.h"
#include "gameplay/powerups/pu_controller.h"

#include <vector>

namespace Platform {
class Button;
class Canvas;
class Image;
class RectTransform;
class Text;
} // namespace Platform

namespace Corvane {
class CurrencyUIPanelSimple;

} // namespace Corvane

namespace Corvane::Stavoro {

/// One button of the bar: the count or a buy marker, a lock with the level from which it opens, and a
/// busy overlay while its effect plays. A tap uses the power-up, or with none left opens the purchase panel.
class PUUIBehavior : public Component {
public:
    Ref<Image> backgroundImage;
    Ref<Image> iconImage;
    Ref<GameObject> defaultElementsObjects;
    Ref<GameObject> amountContainerObject;
    Ref<Text> amountText;
    Ref<GameObject> amountPurchaseObject;
    Ref<GameObject> busyStateVisualsObject;
    Ref<GameObject> timerObject;
    Ref<Text> timerText;
    Ref<Image> timerBackground;
    Ref<GameObject> lockStateObject;
    Ref<Text> lockText;
    SimpleBounce bounce;

    void Init(PUBehavior& powerUp);
    void Redraw();
    virtual void ApplyVisuals();
    virtual void RedrawBusyVisuals(bool isBusy);

    /// Shown, popping up.
    void Activate();
    void Disable();

    /// Locked before `requiredLevel`.
    void SetBlockState(int levelNumber);

    PUBehavior& Behavior() const { return *behavior; }
    const PUSettings& Settings() const { return *settings; }
    bool IsActive() const { return isActive; }
    bool IsLocked() const { return isLocked; }

private:
    void WhenCreated() override;
    void EachFrame() override;
    void OnButtonClicked();
    void StartTimer();

    Ref<PUBehavior> behavior;
    const PUSettings* settings = nullptr;
    Ref<Button> button;
    bool isTimerActive = false;
    bool isActive = false;
    bool isLocked = false;
};

/// Offers more of a power-up, for coins or for a rewarded video.
class PUUIPurchasePanel final : public Component, public IPopupWindow {
public:
    Ref<GameObject> powerUpPurchasePanel;
    Ref<RectTransform> safeAreaTransform;
    Ref<Image> powerUpPurchasePreview;
    Ref<Text> powerUpPurchaseAmountText;
    Ref<Text> powerUpPurchaseDescriptionText;
    Ref<Text> powerUpPurchasePriceText;
    Ref<Image> powerUpPurchaseIcon;
    Ref<Button> smallCloseButton;
    Ref<Button> bigCloseButton;
    Ref<Button> purchaseButton;
    Ref<Button> purchaseRVButton;
    Ref<CurrencyUIPanelSimple> currencyPanel;

    void Init();
    void Show(const PUSettings& powerUp);
    void Close();
    bool IsOpened() const override { return isOpened; }

private:
    void WhenCreated() override;
    void OnPurchaseClicked();
    void OnRewardedVideoClicked();

    const PUSettings* settings = nullptr;
    bool isOpened = false;
};

/// Presents the power-ups that open at the level being started, one page each. They count as unlocked
/// once the last page is closed.
class PUUIUnlockPanel final : public Component, public IPopupWindow {
public:
    Ref<GameObject> powerUpPanel;
    Ref<Image> powerUpPurchasePreview;
    Ref<Text> powerUpPurchaseDescriptionText;
    Ref<Button> closeButton;
    Ref<Canvas> canvas;

    /// The last one created; null when there is none.
    static PUUIUnlockPanel* Instance();

    void Show(std::vector<const PUSettings*> powerUps);
    /// Closes it as its last page does: every listed power-up counts as presented.
    void Close();
    bool IsOpened() const override { return isOpened; }

private:
    void WhenCreated() override;
    void PreparePage(int index);
    void OnCloseClicked();

    bool isOpened = false;
    std::vector<const PUSettings*> unlockedPowerUps;
    int pageIndex = 0;
};

/// Shows a power-up and an amount on an offer.
class PURewardUIBehavior final : public Component {
public:
    Ref<Image> iconImage;
    Ref<Text> amountText;
    std::string amountFormat = "x{0}";

    void Init(const PUPrice& price);
};

/// The bar of power-up buttons on the in-level page, with a short message that rises over it after each use.
class PUUIController final : public Component {
public:
    Ref<RectTransform> containerTransform;
    Prefab itemPrefab; ///< Holds a `PUUIBehavior`.
    Ref<RectTransform> floatingTextRectTransform;
    Ref<Text> floatingText;
    float floatingTextDelay = 1;
    Ease::Type floatingTextEasing = Ease::Type::QuartOut;
    Ref<PUUIPurchasePanel> powerUpPurchasePanel;

    void Init(PUController& controller);
    void RedrawPanels();
    /// The level has ended: its offers and presentations go with it, so that none covers the page that
    /// follows.
    void CloseLevelPanels();
    void OnPowerUpUsed(PUBehavior& powerUp);

    /// At each level load, with its display number (from 1): the buttons with their locks, and the unlock
    /// panel for what opens now.
    void OnLevelStarted(int levelNumber);

    void HidePanels();
    void ShowPanels();
    void HidePanel(PUType type);
    void ShowPanel(PUType type);
    PUUIBehavior* GetPanel(PUType type);

    PUUIPurchasePanel& PowerUpPurchasePanel() const { return *powerUpPurchasePanel; }
    std::span<PUUIBehavior* const> UIBehaviors() const { return uiBehaviors; }

    /// Rises over the bar.
    void SpawnFloatingText(const std::string& message);

private:
    void EachFrame() override;

    Ref<PUController> powerUpController;
    std::vector<PUUIBehavior*> uiBehaviors;
    float defaultFloatingTextWidth = 0;
    Vector2 defaultFloatingTextPosition;
    TweenHandle floatingTextTweenCase;
};

} // namespace Corvane::Stavoro

/*
 * Draws the bar of power-up buttons and its two popups, and passes the player's taps on to
 * `PUController`. `PUUIController::Init` builds the buttons and must run before `OnLevelStarted`,
 * which shows them, sets their locks and opens the unlock panel for what the level brings. A tap
 * on an open button asks for a use, or with no stock opens the purchase panel. Buttons keep no
 * count of their own: they read the saved record whenever they are redrawn, which the bar does for
 * behaviours that report themselves dirty. Both popups use `isOpened` to report each opening and
 * closing to `UIController` once.
 */
#include "gameplay/powerups/pu_ui_controller.h"

#include "framework/audio/audio_controller.h"
#include "framework/currency/currencies_controller.h"
#include "framework/currency/currency_ui_panel_simple.h"
#include "framework/language/language_utils.h"
#include "framework/language/persistent_font_manager.h"
#include "framework/tween/transform_tween_cases.h"
#include "framework/tween/ui_tween_cases.h"
#include "framework/ui/notch_save_area.h"
#include "framework/ui/pages/ui_controller.h"
#include "monetisation/ads/ads_manager.h"
#include "platform/core/launch.h"
#include "platform/scene/sprite.h"
#include "platform/text/text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/image.h"

#include <fmt/format.h>

namespace Corvane::Stavoro {
namespace {

constexpr float SHOW_DURATION = 0.3f;
constexpr float PAGE_POP_DURATION = 0.25f;
constexpr float PAGE_POP_START_SCALE = 0.6f;
constexpr float FLOATING_TEXT_RISE = 50;
constexpr float TIMER_ICON_ALPHA = 0.3f;

void PlayButtonSound() {
    AudioController::PlaySound(AudioController::AudioClips().buttonSound);
}

// An empty key means no text, so it is not looked up in the string table.
std::string Localised(const std::string& key) {
    return key.empty() ? std::string() : Pellio::Language::LanguageUtils::GetLocaleString(key);
}

void ApplyLanguageFont(const GameObject& object) {
    if (auto* fonts = Pellio::Language::PersistentFontManager::Instance())
        fonts->RegisterAndApplyFontToUI(&object);
}

// Accepts an unset reference, so a prefab may leave out parts it does not use.
void SetShown(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace

// Button -----------------------------------------------------------------------------------------------

void PUUIBehavior::WhenCreated() {
    button = GetComponent<Button>();
    if (button) button->onClick.Add(this, [this] { OnButtonClicked(); });
}

// The button starts hidden; `OnLevelStarted` or one of the show methods brings it up. `settings`
// points into the behaviour's own settings, which must outlive the button.
void PUUIBehavior::Init(PUBehavior& powerUp) {
    behavior = powerUp;
    settings = &powerUp.Settings();
    Object().name = std::string(EnumName(settings->type));
    ApplyVisuals();
    Redraw();
    bounce.Init(&GetTransform());
    isActive = false;
    Object().SetActive(false);
}

void PUUIBehavior::ApplyVisuals() {
    if (iconImage) {
        iconImage->sprite = settings->icon;
        iconImage->color = Color::White();
    }
    if (backgroundImage) backgroundImage->color = settings->backgroundColor;
}

void PUUIBehavior::Redraw() {
    if (!behavior) return;
    // An unbound record counts as a stock of 0 and shows the buy marker. The two conditions below
    // are opposites, so the count and the marker are not shown together.
    const int amount = settings->save ? settings->save->Amount : 0;
    SetShown(amountContainerObject, amount > 0);
    SetShown(amountPurchaseObject, amount <= 0);
    if (amount > 0 && amountText) amountText->SetText(std::to_string(amount));

    // The flag keeps a redraw in the middle of a countdown from setting the fill back to full.
    if (behavior->GetTimer() && !isTimerActive) StartTimer();
    if (settings->visualiseActiveState) RedrawBusyVisuals(behavior->IsBusy());
    behavior->OnRedrawn();
}

void PUUIBehavior::RedrawBusyVisuals(bool isBusy) {
    SetShown(busyStateVisualsObject, isBusy);
}

void PUUIBehavior::Activate() {
    isActive = true;
    Object().SetActive(true);
    // Starting from 0 makes the button pop up on every call, even if it was already shown. BackOut
    // overshoots full size a little before settling.
    GetTransform().SetLocalScale(0);
    DOScale(this, 1.0f, TweenTiming(SHOW_DURATION))->SetEasing(Ease::Type::BackOut);
    Redraw();
}

void PUUIBehavior::Disable() {
    isActive = false;
    Object().SetActive(false);
}

void PUUIBehavior::SetBlockState(int levelNumber) {
    // With a `requiredLevel` of 5, level 4 is locked and level 5 is open. A value of 0 does not
    // lock, as display numbers start from 1.
    isLocked = levelNumber < settings->requiredLevel;
    SetShown(lockStateObject, isLocked);
    SetShown(defaultElementsObjects, !isLocked);
    if (isLocked && lockText)
        lockText->SetText(
            Pellio::LanguageUtils::GetLocaleString("Level_number", {{"0", settings->requiredLevel}}));
}

// The lock is tested first, so a locked button offers neither a use nor a purchase. The record is
// read directly here, so it must be bound before the button can be tapped.
void PUUIBehavior::OnButtonClicked() {
    if (isLocked || !behavior) return;
    if (settings->save->Amount <= 0) {
        PlayButtonSound();
        // `PowerUpPurchasePanel()` dereferences its reference, so the panel is tested first.
        // Without a bar or a panel the tap makes only its sound.
        if (PUUIController* bar = PUController::PowerUpsUIController(); bar && bar->powerUpPurchasePanel)
            bar->PowerUpPurchasePanel().Show(*settings);
        return;
    }
    // A busy behaviour is not asked again, and a refused use gives neither sound nor bounce.
    if (!behavior->IsBusy() && PUController::UsePowerUp(settings->type)) {
        PlayButtonSound();
        bounce.Bounce();
    }
}

void PUUIBehavior::StartTimer() {
    isTimerActive = true;
    SetShown(timerObject, true);
    if (timerBackground) timerBackground->fillAmount = 1;
    if (const PUTimer* timer = behavior->GetTimer(); timer && timerText) timerText->SetText(timer->Seconds());
    if (iconImage) iconImage->color = Color::White().WithAlpha(TIMER_ICON_ALPHA);
}

void PUUIBehavior::EachFrame() {
    if (!isTimerActive || !behavior) return;
    const PUTimer* timer = behavior->GetTimer();
    // The fill runs down as the timer's state runs up: a state of 0.25 leaves 0.75 of the disc. A
    // missing or inactive timer gives 0, which ends the countdown below.
    const float fill = timer && timer->IsActive() ? 1 - timer->State() : 0;
    if (timerBackground) timerBackground->fillAmount = fill;
    if (timer && timerText) timerText->SetText(timer->Seconds());
    // Undoes what `StartTimer` did to the icon and the overlay, and clears the flag so that a
    // later redraw can start a new countdown.
    if (fill <= 0) {
        SetShown(timerObject, false);
        if (iconImage) iconImage->color = Color::White();
        isTimerActive = false;
    }
}

// Purchase panel ---------------------------------------------------------------------------------------

void PUUIPurchasePanel::WhenCreated() {
    for (Button* close : {smallCloseButton.Get(), bigCloseButton.Get()})
        if (close)
            close->onClick.Add(this, [this] {
                PlayButtonSound();
                Close();
            });
    if (purchaseButton) purchaseButton->onClick.Add(this, [this] { OnPurchaseClicked(); });
    if (purchaseRVButton) purchaseRVButton->onClick.Add(this, [this] { OnRewardedVideoClicked(); });
}

void PUUIPurchasePanel::Init() {
    if (safeAreaTransform) NotchSaveArea::RegisterRectTransform(safeAreaTransform);
}

// Also works on a panel that is already open: the contents change to the new power-up, but the
// opening is not reported again. The pointer is kept for the purchase buttons, so the settings
// must outlive the offer.
void PUUIPurchasePanel::Show(const PUSettings& powerUp) {
    settings = &powerUp;
    if (currencyPanel) currencyPanel->Init();
    SetShown(powerUpPurchasePanel, true);
    if (powerUpPurchasePreview) powerUpPurchasePreview->sprite = powerUp.icon;
    if (powerUpPurchaseDescriptionText)
        powerUpPurchaseDescriptionText->SetText(Localised(powerUp.description));
    if (powerUpPurchasePriceText) powerUpPurchasePriceText->SetText(std::to_string(powerUp.price));
    if (powerUpPurchaseAmountText)
        powerUpPurchaseAmountText->SetText(fmt::format("x{}", powerUp.purchaseAmount));
    if (powerUpPurchaseIcon)
        powerUpPurchaseIcon->sprite = CurrenciesController::GetCurrency(powerUp.currencyType).icon;
    // One purchase button is shown according to the purchase option, while the price and currency
    // icon are filled in for both.
    if (purchaseButton) purchaseButton->Object().SetActive(powerUp.IsCurrencyPurchaseType());
    if (purchaseRVButton) purchaseRVButton->Object().SetActive(!powerUp.IsCurrencyPurchaseType());
    if (powerUpPurchasePanel) ApplyLanguageFont(*powerUpPurchasePanel);
    if (!isOpened) {
        isOpened = true;
        UIController::OnPopupWindowOpened(*this);
    }
}

void PUUIPurchasePanel::Close() {
    SetShown(powerUpPurchasePanel, false);
    // The object is hidden even when the panel was never opened, but only a real opening is
    // matched by a closing report. This makes repeated calls harmless.
    if (!isOpened) return;
    isOpened = false;
    UIController::OnPopupWindowClosed(*this);
}

void PUUIPurchasePanel::OnPurchaseClicked() {
    PlayButtonSound();
    if (!settings) return;
    // Short of coins the store opens over this offer, which waits beneath it for the player's return.
    if (PUController::PurchasePowerUp(settings->type)) Close();
}

void PUUIPurchasePanel::OnRewardedVideoClicked() {
    PlayButtonSound();
    if (!settings) return;
    Ref<PUUIPurchasePanel> self = this;
    // The type and amount are copied because the video ends later, when `settings` may already
    // point to another offer.
    const PUType type = settings->type;
    const int amount = settings->purchaseAmount;
    Pellio::AdsManager::ShowRewardBasedVideo(
        [self, type, amount](bool rewarded) {
            if (!rewarded || !self) return;
            PUController::AddPowerUp(type, amount);
            self->Close();
        },
        true);
}

// Unlock panel -----------------------------------------------------------------------------------------

namespace {
struct UnlockPanelState {
    // `WhenCreated` writes this slot and `Instance` reads it; a newer panel replaces the older.
    Ref<PUUIUnlockPanel> instance;
};
} // namespace

PUUIUnlockPanel* PUUIUnlockPanel::Instance() {
    return Launch::State<UnlockPanelState>().instance;
}

void PUUIUnlockPanel::WhenCreated() {
    Launch::State<UnlockPanelState>().instance = this;
    if (closeButton) closeButton->onClick.Add(this, [this] { OnCloseClicked(); });
    // Only the canvas is switched off, not the object; `Show` switches it on again.
    if (canvas) canvas->SetEnabled(false);
}

// The listed settings must stay valid until `Close`, which reads their types to unlock them.
void PUUIUnlockPanel::Show(std::vector<const PUSettings*> powerUps) {
    unlockedPowerUps = std::move(powerUps);
    if (canvas) canvas->SetEnabled(true);
    pageIndex = 0;
    PreparePage(pageIndex);
    if (powerUpPanel) ApplyLanguageFont(*powerUpPanel);
    if (!isOpened) {
        isOpened = true;
        UIController::OnPopupWindowOpened(*this);
    }
}

void PUUIUnlockPanel::PreparePage(int index) {
    // An index outside the list leaves the page as it was.
    if (index < 0 || index >= static_cast<int>(unlockedPowerUps.size())) return;
    const PUSettings& powerUp = *unlockedPowerUps[static_cast<size_t>(index)];
    if (powerUpPurchaseDescriptionText)
        powerUpPurchaseDescriptionText->SetText(Localised(powerUp.description));
    if (powerUpPurchasePreview) {
        powerUpPurchasePreview->sprite = powerUp.icon;
        // The scale is set back for each page, so every preview pops and not just the first.
        powerUpPurchasePreview->GetTransform().SetLocalScale(PAGE_POP_START_SCALE);
        DOScale(powerUpPurchasePreview, 1.0f, TweenTiming(PAGE_POP_DURATION))->SetEasing(Ease::Type::BackOut);
    }
}

void PUUIUnlockPanel::OnCloseClicked() {
    PlayButtonSound();
    // With two power-ups, the first press moves to index 1 and shows the second page; the next
    // gives 2, which is past the end, and closes the panel.
    ++pageIndex;
    if (pageIndex < static_cast<int>(unlockedPowerUps.size())) return PreparePage(pageIndex);
    Close();
}

void PUUIUnlockPanel::Close() {
    if (canvas) canvas->SetEnabled(false);
    if (isOpened) {
        isOpened = false;
        UIController::OnPopupWindowClosed(*this);
    }
    // The list is emptied as it is taken, so closing again unlocks nothing twice. Pages not yet
    // seen are unlocked too.
    for (const PUSettings* powerUp : std::exchange(unlockedPowerUps, {}))
        PUController::UnlockPowerUp(powerUp->type);
}

// Reward -----------------------------------------------------------------------------------------------

void PURewardUIBehavior::Init(const PUPrice& price) {
    const int amount = price.amount;
    // With no behaviour for the type, the icon keeps the sprite it had.
    if (const PUBehavior* powerUp = PUController::GetPowerUpBehavior(price.powerUpType); powerUp && iconImage)
        iconImage->sprite = powerUp->Settings().icon;
    // The format is read at run time, so it must be valid for fmt with one integer. An amount of 3
    // gives "x3" with the default format and "3" with an empty one.
    if (amountText)
        amountText->SetText(amountFormat.empty() ? std::to_string(amount)
                                                 : fmt::format(fmt::runtime(amountFormat), amount));
}

// Bar --------------------------------------------------------------------------------------------------

void PUUIController::Init(PUController& controller) {
    powerUpController = controller;
    // The resting place and width are taken before any message moves or resizes the text, and each
    // later message starts from them.
    if (floatingTextRectTransform) {
        defaultFloatingTextPosition = floatingTextRectTransform->AnchoredPosition();
        defaultFloatingTextWidth = floatingTextRectTransform->SizeDelta().x;
        floatingTextRectTransform->Object().SetActive(false);
    }

    uiBehaviors.clear();
    for (PUBehavior* powerUp : PUController::ActivePowerUps()) {
        GameObject& item = itemPrefab.Instantiate(containerTransform.Get());
        auto* button = item.GetComponent<PUUIBehavior>();
        // A prefab without the component is dropped here, so `uiBehaviors` holds no null and the
        // loops over it need no test.
        if (!button) {
            Destroy(item);
            continue;
        }
        button->Init(*powerUp);
        uiBehaviors.push_back(button);
    }
    if (powerUpPurchasePanel) powerUpPurchasePanel->Init();
}

void PUUIController::CloseLevelPanels() {
    if (powerUpPurchasePanel) powerUpPurchasePanel->Close();
    // Closing the unlock panel early still marks all its power-ups as unlocked, so they are not
    // presented again.
    if (PUUIUnlockPanel* panel = PUUIUnlockPanel::Instance(); panel && panel->IsOpened()) panel->Close();
}

void PUUIController::RedrawPanels() {
    for (PUUIBehavior* button : uiBehaviors) button->Redraw();
}

void PUUIController::OnPowerUpUsed(PUBehavior& powerUp) {
    RedrawPanels();
    const std::string message = powerUp.GetFloatingMessage();
    // The behaviour gives a string key, which is translated here; `SpawnFloatingText` expects
    // finished text.
    if (!message.empty()) SpawnFloatingText(Localised(message));
}

void PUUIController::OnLevelStarted(int levelNumber) {
    for (PUUIBehavior* button : uiBehaviors) {
        if (button->Behavior().IsActive()) {
            button->Activate();
            button->SetBlockState(levelNumber);
        } else {
            button->Disable();
        }
    }

    std::vector<const PUSettings*> unlocked;
    for (PUBehavior* powerUp : PUController::ActivePowerUps()) {
        const PUSettings& settings = powerUp->Settings();
        // The level must match exactly: a power-up required at level 3 is listed when level 3
        // starts, not at level 4. Those with 0 are available from the start and are not presented.
        if (settings.requiredLevel != 0 && settings.requiredLevel == levelNumber && !settings.IsUnlocked())
            unlocked.push_back(&settings);
    }
    if (!unlocked.empty())
        if (PUUIUnlockPanel* panel = PUUIUnlockPanel::Instance()) panel->Show(std::move(unlocked));
}

void PUUIController::HidePanels() {
    for (PUUIBehavior* button : uiBehaviors) button->Disable();
}

void PUUIController::ShowPanels() {
    // The locks stay as the last `OnLevelStarted` set them, since `Activate` does not touch them.
    for (PUUIBehavior* button : uiBehaviors)
        if (button->Behavior().IsActive()) button->Activate();
}

void PUUIController::HidePanel(PUType type) {
    if (PUUIBehavior* button = GetPanel(type)) button->Disable();
}

void PUUIController::ShowPanel(PUType type) {
    if (PUUIBehavior* button = GetPanel(type); button && button->Behavior().IsActive()) button->Activate();
}

// Null for a type that has no button on the bar; `HidePanel` and `ShowPanel` then do nothing.
PUUIBehavior* PUUIController::GetPanel(PUType type) {
    for (PUUIBehavior* button : uiBehaviors)
        if (button->Settings().type == type) return button;
    return nullptr;
}

void PUUIController::SpawnFloatingText(const std::string& message) {
    if (!floatingTextRectTransform || !floatingText) return;
    // A message still rising is stopped first, or its tween would pull at the same rectangle and
    // its completion would hide the new text.
    if (floatingTextTweenCase) floatingTextTweenCase->Kill();
    RectTransform& rect = *floatingTextRectTransform;
    rect.Object().SetActive(true);
    floatingText->SetText(message);
    // The text must be set before this, because the preferred height depends on it.
    rect.SetSizeDelta({defaultFloatingTextWidth, floatingText->PreferredHeight()});
    rect.SetAnchoredPosition(defaultFloatingTextPosition);
    // `floatingTextDelay` is the length of the rise. From a resting y of 120 the text ends at 170,
    // then is hidden.
    floatingTextTweenCase =
        DOAnchoredPosition(&rect, defaultFloatingTextPosition + Vector2{0, FLOATING_TEXT_RISE},
                           TweenTiming(floatingTextDelay))
            ->SetEasing(floatingTextEasing)
            ->OnComplete(&rect, [&rect] { rect.Object().SetActive(false); });
}

void PUUIController::EachFrame() {
    // Polling the flag redraws a button at most once here per frame, however many changes marked
    // it.
    for (PUUIBehavior* button : uiBehaviors)
        if (button->Behavior().IsDirty()) button->Redraw();
}

} // namespace Corvane::Stavoro

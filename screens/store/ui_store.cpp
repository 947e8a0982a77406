/*
 * Runs the in-app store page, a scrolling column of offers with a close button that depends on
 * where the page was opened. WhenCreated collects the offers from the content's children, and both
 * the entrance animation and the height calculation walk that list, skipping inactive ones. The
 * page reports itself opened when the last offer has grown in, and closed immediately on hiding.
 */
#include "screens/store/ui_store.h"

#include "framework/audio/audio_controller.h"
#include "framework/effects/floating_cloud.h"
#include "framework/haptics/haptic.h"
#include "framework/tween/transform_tween_cases.h"
#include "framework/ui/notch_save_area.h"
#include "framework/ui/pages/ui_controller.h"
#include "gameplay/flow/game_controller.h"

namespace Corvane::IAPStore {
namespace {

constexpr float OFFER_APPEAR_TIME = 0.3f;
constexpr float OFFER_APPEAR_STEP = 0.05f;
constexpr float CLOSE_APPEAR_TIME = 0.3f;
constexpr float CLOSE_APPEAR_DELAY = 0.2f;
constexpr int CLOUD_ELEMENTS = 10;

} // namespace

void UIStore::WhenCreated() {
    // The list is built once, so an offer added to the content later is neither animated nor
    // counted in its height.
    for (int i = 0; i < content->ChildCount(); ++i)
        offersTransforms.emplace_back(RectTransform::Of(content->Child(i).Object()));
    closeButton->onClick.Add(this, &UIStore::OnCloseButton);
}

void UIStore::Init() {
    NotchSaveArea::RegisterRectTransform(safeAreaTransform);
    coinsUI->Init();
}

bool UIStore::ShowsCloseButton() const {
    // From the menu the tab bar leads away; where there is none the close button must, or the page traps.
    const auto* controller = UIController::MainCanvas().Object().GetComponent<UIController>();
    return GameController::IsGameActive() || !controller || !controller->tabPanelManager;
}

// Spacing is added after each active offer, the last included. Two offers of 300 with spacing 30
// and padding of 20 above and below give 700, plus the fixed offset.
float UIStore::ContentHeight() const {
    float height = layout->padding.top + layout->padding.bottom + DEFAULT_STORE_HEIGHT_OFFSET;
    for (const Ref<RectTransform>& offer : offersTransforms)
        if (offer->Object().ActiveSelf()) height += offer->SizeDelta().y + layout->spacing;
    return height;
}

void UIStore::PlayShowAnimation() {
    KillActive(appearTweenCases);
    appearTweenCases.clear();
    closeButton->Object().SetActive(ShowsCloseButton());

    int index = 0;
    for (const Ref<RectTransform>& offer : offersTransforms) {
        if (!offer->Object().ActiveSelf()) continue;
        offer->SetLocalScale(0);
        // The index advances for active offers alone, so hidden ones leave no pause. The third
        // visible offer starts at 0.1 seconds and ends at 0.4.
        appearTweenCases.push_back(
            DOScale(offer, 1, TweenTiming(OFFER_APPEAR_TIME, static_cast<float>(index++) * OFFER_APPEAR_STEP))
                ->SetEasing(Ease::Type::CircOut));
    }
    content->SetSizeDelta({content->SizeDelta().x, ContentHeight()});
    content->SetAnchoredPosition({0, 0});

    closeButton->GetTransform().SetLocalScale(0);
    DOScale(closeButton, 1, TweenTiming(CLOSE_APPEAR_TIME, CLOSE_APPEAR_DELAY))
        ->SetEasing(Ease::Type::BackOut);

    // With no offer shown there is nothing to wait for.
    if (appearTweenCases.empty()) return UIController::OnPageOpened(*this);
    // The last offer starts latest and all take equally long, so its end is the end of the whole
    // row.
    appearTweenCases.back()->OnComplete(this, [this] { UIController::OnPageOpened(*this); });
}

// Follows offers that are switched on or off while the page is open. The comparison avoids setting
// an unchanged size each frame.
void UIStore::EachLateFrame() {
    if (!IsPageDisplayed()) return;
    const float height = ContentHeight();
    if (content->SizeDelta().y != height) content->SetSizeDelta({content->SizeDelta().x, height});
}

void UIStore::PlayHideAnimation() {
    UIController::OnPageClosed(*this);
}

void UIStore::Hide() {
    // Stops the entrance first, so offers do not go on growing on a page that is being closed.
    KillActive(appearTweenCases);
    HideThisPage();
}

void UIStore::HideThisPage() {
    UIController::HidePage<UIStore>();
}

// HidePage picks the page by its type, so this class has to name itself; UIStore's version would
// ask for the other page.
void UIAppShop::HideThisPage() {
    UIController::HidePage<UIAppShop>();
}

void UIStore::OnCloseButton() {
    Haptic::Play(Haptic::HAPTIC_LIGHT);
    AudioController::PlaySound(AudioController::AudioClips().buttonSound, 1);
    Hide();
}

// The unnamed amount is ignored: the cloud has the same 10 elements whatever is paid, and paying
// is not done here.
void UIStore::SpawnCurrencyCloud(Ref<RectTransform> from, CurrencyType currency, int,
                                 SimpleCallback onComplete) {
    FloatingCloud::SpawnCurrency(EnumName(currency), from, coinsUI->GetRectTransform(), CLOUD_ELEMENTS, {},
                                 std::move(onComplete));
}

} // namespace Corvane::IAPStore

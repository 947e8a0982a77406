/*
 * Sizes, slides and dims the settings page, and tells `UIController` when it opens and closes.
 * Showing measures the panel, puts it at its hidden place and starts a slide together with a fade;
 * hiding runs the same pair the other way. Both go through `Slide`, whose callback reports the end
 * of the movement.
 */
#include "screens/settings/ui_settings.h"

#include "framework/audio/audio_controller.h"
#include "framework/tween/ui_tween_cases.h"
#include "framework/ui/pages/ui_controller.h"
#include "platform/ui/events/event_trigger.h"

namespace Corvane {
namespace {

constexpr Vector2 HIDDEN_POSITION{0, -2000};
constexpr float SLIDE_TIME = 0.3f;
constexpr float DIM_ALPHA = 0.3f;

bool IsActive(const Transform* element) {
    return element->Object().ActiveSelf();
}

} // namespace

bool SettingsElementsGroup::IsGroupActive() const {
    return std::ranges::any_of(GetTransform().Children(), IsActive);
}

void UISettings::Init() {
    closeButton->onClick.Add(this, &UISettings::OnCloseButtonClicked);
    backgroundImage->Object()
        .GetOrAddComponent<EventTrigger>()
        .On(EventTriggerType::PointerDown)
        .Add(this, [this](const PointerEventData&) { OnBackgroundClicked(); });
}

void UISettings::PlayShowAnimation() {
    RecalculatePanelSize();
    panelRectTransform->SetAnchoredPosition(HIDDEN_POSITION);
    backgroundImage->color.a = 0;
    if (!isOpened) {
        // A show that interrupts a hide finds this still true, since the hide's callback has not
        // run, and so the popup is not announced a second time.
        isOpened = true;
        UIController::OnPopupWindowOpened(*this);
    }
    Slide({0, 0}, Ease::Type::SineOut, DIM_ALPHA, [this] { UIController::OnPageOpened(*this); });
}

void UISettings::PlayHideAnimation() {
    Slide(HIDDEN_POSITION, Ease::Type::SineIn, 0, [this] {
        isOpened = false;
        UIController::OnPopupWindowClosed(*this);
        UIController::OnPageClosed(*this);
    });
}

void UISettings::Slide(Vector2 panelPosition, Ease::Type easing, float dimAlpha, SimpleCallback onArrived) {
    KillActive(slideCase);
    KillActive(fadeCase);
    slideCase = DOAnchoredPosition(*panelRectTransform, panelPosition, SLIDE_TIME)->SetEasing(easing);
    // Both tweens last `SLIDE_TIME`, so the end of the fade stands for the end of the slide too.
    fadeCase = DOFade(*backgroundImage, dimAlpha, SLIDE_TIME)->OnComplete(this, std::move(onArrived));
}

void UISettings::RecalculatePanelSize() {
    float height = std::abs(contentRectTransform->SizeDelta().y);
    for (const RectTransform* child : contentRectTransform->ChildRects()) {
        const auto* group = child->GetComponent<SettingsElementsGroup>();
        // A group counts with its full height as soon as one of its children is active. Margins of
        // -40, shown rows of 100 and 120 and a hidden row of 100 give 40 + 100 + 120 = 260.
        if (group ? group->IsGroupActive() : IsActive(child)) height += child->SizeDelta().y;
    }
    panelRectTransform->SetSize(VERTICAL, height);
}

void UISettings::OnCloseButtonClicked() {
    AudioController::PlaySound(AudioController::AudioClips().buttonSound);
    UIController::HidePage<UISettings>();
}

void UISettings::OnBackgroundClicked() {
    UIController::HidePage<UISettings>();
}

} // namespace Corvane

/*
 * Serves static calls through one instance shared in launch state; until a component has started
 * and registered itself, messages are only logged and the loading calls do nothing. The toast and
 * the loading panel each have their own tween handle, so cancelling one leaves the other's timer
 * alone. The loading flag links them: while it is set new toasts are dropped, and setting it takes
 * down the one on screen.
 */
#include "framework/ui/system_message.h"

#include "framework/tween/tween.h"
#include "framework/tween/ui_tween_cases.h"
#include "framework/ui/ui_extensions.h"
#include "framework/ui/ui_utils.h"
#include "platform/core/clock.h"
#include "platform/core/launch.h"
#include "platform/core/log.h"

namespace Corvane {
namespace {

constexpr float FADE_SECONDS = 0.5f;
constexpr float DISMISS_SECONDS = 0.3f;
constexpr float ICON_DEGREES_PER_SECOND = -50;

struct MessageState {
    Ref<SystemMessage> floatingMessage;
};

Ref<SystemMessage>& Instance() {
    return Launch::State<MessageState>().floatingMessage;
}

} // namespace

void SystemMessage::ShowMessage(const std::string& message, float duration) {
    SystemMessage* self = Instance();
    if (!self) {
        Log::Info("[System Message]: {}", message);
        Log::Error("[System Message]: ShowMessage() method has called, but module isn't initialized!");
        return;
    }
    if (self->isLoadingActive) return;

    self->messageText->SetText(message);
    self->messagePanelRectTransform->SetActive(true);
    // The fade of an earlier toast may have left the alpha anywhere between 1 and 0.
    self->messagePanelCanvasGroup->alpha = 1;
    // The duration is the delay before the fade: with the default of 2.5 seconds the toast is gone
    // after 3.
    self->FadeToastOut(FADE_SECONDS, duration);
}

void SystemMessage::ShowLoadingPanel() {
    SystemMessage* self = Instance();
    if (!self) return;
    // This comes before the early return, since a panel that is already up may have a delayed
    // close pending, which would hide it from the new caller.
    KillActive(self->closingTweenCase);
    if (std::exchange(self->isLoadingActive, true)) return;
    KillActive(self->animationTweenCase);
    self->messagePanelRectTransform->SetActive(false);
    self->loadingPanelObject->SetActive(true);
}

void SystemMessage::ChangeLoadingMessage(const std::string& message) {
    if (SystemMessage* self = Instance()) self->loadingStatusText->SetText(message);
}

void SystemMessage::HideLoadingPanel() {
    SystemMessage* self = Instance();
    if (!self) return;
    KillActive(self->closingTweenCase);
    self->isLoadingActive = false;
    self->loadingPanelObject->SetActive(false);
}

void SystemMessage::CloseLoadingPanelWith(const std::string& message) {
    SystemMessage* self = Instance();
    if (!self) return;
    self->loadingStatusText->SetText(message);
    // A second closing message restarts the wait, so the newest one gets its full time.
    KillActive(self->closingTweenCase);
    self->closingTweenCase = Tween::DelayedCall(
        self, CLOSING_MESSAGE_SECONDS, [] { HideLoadingPanel(); }, true);
}

void SystemMessage::WhenStarted() {
    // A later copy leaves here with its scaler unset, which is why `EachFrame` checks for it.
    if (Instance()) return;
    Instance() = this;

    canvasScaler = GetComponent<CanvasScaler>();
    UIUtils::MatchSize(*canvasScaler);
    messagePanelCanvasGroup = messagePanelRectTransform->Object().GetOrAddComponent<CanvasGroup>();
    messageText->raycastTarget = true;
    AddEvent(*messageText, EventTriggerType::PointerClick,
             WhileAlive(this, [this](const PointerEventData&) { FadeToastOut(DISMISS_SECONDS, 0); }));
    loadingPanelObject->SetActive(false);
    messagePanelRectTransform->SetActive(false);
}

void SystemMessage::EachFrame() {
    // The window can be resized at any time.
    if (canvasScaler) UIUtils::MatchSize(*canvasScaler);
    // Scaled by the frame time, so the speed does not depend on the frame rate: a frame of 0.02
    // seconds turns the icon by -1 degree.
    if (isLoadingActive)
        loadingIconRectTransform->Rotate({0, 0, ICON_DEGREES_PER_SECOND * Time::DeltaTime()});
}

void SystemMessage::FadeToastOut(float duration, float delay) {
    // The old tween has to go first, or its completion would hide the panel under the new toast.
    KillActive(animationTweenCase);
    animationTweenCase = DOFade(messagePanelCanvasGroup, 0, {duration, delay, true})
                             ->SetEasing(Ease::Type::CircOut)
                             ->OnComplete(this, [this] { messagePanelRectTransform->SetActive(false); });
}

} // namespace Corvane

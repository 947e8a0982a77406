#pragma once

#include "framework/common.h"
#include "framework/tween/tween_case.h"
#include "platform/text/text.h"
#include "platform/ui/canvas.h"

namespace Corvane {

/// The message canvas, which outlives the scenes: toasts, and a loading panel that blocks the screen.
/// It serves from its start on; the first to start is the only one that does.
class SystemMessage final : public UIComponent {
public:
    static constexpr float DEFAULT_DURATION = 2.5f;

    Ref<RectTransform> messagePanelRectTransform;

    /// A tap on it dismisses the toast.
    Ref<Text> messageText;
    Ref<GameObject> loadingPanelObject;
    Ref<Text> loadingStatusText;
    Ref<RectTransform> loadingIconRectTransform;

    /// Replaces any other toast, and lasts in real time. It is dropped while the loading panel is shown.
    static void ShowMessage(const std::string& message, float duration = DEFAULT_DURATION);

    static void ShowLoadingPanel();
    static void ChangeLoadingMessage(const std::string& message);
    static void HideLoadingPanel();

    void WhenStarted() override;
    void EachFrame() override;

private:
    void FadeToastOut(float duration, float delay);

    TweenHandle animationTweenCase;

    /// On the toast alone, so that a faded toast never takes the loading panel with it.
    Ref<CanvasGroup> messagePanelCanvasGroup;
    Ref<CanvasScaler> canvasScaler;
    bool isLoadingActive = false;
};

} // namespace Corvane

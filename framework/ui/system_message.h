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

    static constexpr float CLOSING_MESSAGE_SECONDS = 1.2f;

    /// Shows the panel; a closing message still on it is cut short and the panel stays.
    static void ShowLoadingPanel();
    static void ChangeLoadingMessage(const std::string& message);
    static void HideLoadingPanel();
    /// Puts the final word of what the panel waited for on it, and hides it once that has been read: after
    /// `CLOSING_MESSAGE_SECONDS` of real time. The panel blocks the screen until then.
    static void CloseLoadingPanelWith(const std::string& message);

    void WhenStarted() override;
    void EachFrame() override;

private:
    void FadeToastOut(float duration, float delay);

    TweenHandle animationTweenCase;
    TweenHandle closingTweenCase;

    /// On the toast alone, so that a faded toast never takes the loading panel with it.
    Ref<CanvasGroup> messagePanelCanvasGroup;
    Ref<CanvasScaler> canvasScaler;
    bool isLoadingActive = false;
};

} // namespace Corvane

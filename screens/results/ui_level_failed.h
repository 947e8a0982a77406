#pragma once

#include "framework/tween/tween_case.h"
#include "framework/ui/pages/ui_page.h"
#include "framework/ui/ui_animations.h"
#include "platform/text/text.h"
#include "platform/ui/controls/button.h"
#include "screens/lives/lives_widgets.h"
#include "screens/results/shine_effect.h"

namespace Pellio {

/// The page of a lost level: revive with a video, replay, or go back to the menu.
///
/// Invariant: one press leads to one outcome. A revive request waits for its answer with the buttons shut,
/// and an answer that comes after the page was left does nothing.
class UILevelFailed final : public UIPage {
public:
    Ref<RectTransform> safeAreaRectTransform;
    UIScaleAnimation levelFailed;
    UIScaleAnimation menuButtonScalable;
    UIScaleAnimation replayButtonScalable;
    UIScaleAnimation reviveButtonScalable;
    UIFadeAnimation backgroundFade;
    Ref<Button> menuButton;
    Ref<Button> replayButton;
    Ref<Button> reviveButton;
    Ref<ShineEffect> shineEffect;
    Ref<Text> levelText;
    Ref<Corvane::LivesIndicator> livesIndicator;
    Ref<Corvane::AddLivesPanel> addLivesPanel;

    void Init() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    void ReviveButton();
    void ReviveCallback(bool watchedRV);
    /// Costs a life; with none left it opens the add-lives panel, and Replay is pressed again after it.
    void ReplayButton();
    void MenuButton();

private:
    void SetButtonsInteractable(bool interactable);

    /// The revive button's beat, over and over while the page is shown.
    void Pulse();

    TweenHandle continuePingPongCase;
    TweenHandle showDelayCase;
    int showing = 0;
    bool isLeaving = false;
};

} // namespace Pellio

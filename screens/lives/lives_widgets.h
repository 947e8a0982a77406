#pragma once

#include "framework/common.h"
#include "framework/rewards/reward.h"
#include "framework/tween/tween_case.h"
#include "platform/core/time_span.h"
#include "platform/scene/audio/audio_clip.h"
#include "platform/text/text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/image.h"
#include "screens/lives/lives_manager.h"

namespace Corvane {

/// A panel that slides in and gives one life for a rewarded video. Its closing callback hears true once
/// when a life was earned, and false when the panel closes without one.
///
/// Invariant: while any panel is shown `IsPanelOpened` is true, and once every panel has closed it is
/// false again, however often a panel is hidden.
class AddLivesPanel final : public UIComponent {
public:
    Ref<RectTransform> panel;
    Vector3 hidePos;
    Vector3 showPos;
    Ref<Image> backgroundImage;
    Ref<Button> button;
    Ref<Button> closeButton;
    Ref<Text> livesAmountText;
    Ref<Text> timeText;
    const AudioClip* lifeRecievedAudio = nullptr;
    Color backColor;

    SimpleBoolCallback OnPanelClosedCallback;

    static bool IsPanelOpened();

    void Show(SimpleBoolCallback onPanelClosed);

    /// Does nothing to a panel that is not shown.
    void Hide();
    bool IsShown() const { return isShown; }

    void OnButtonClick();
    void SetLivesCount(int count);
    void SetTime(const std::string& text);

    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;

private:
    void OnVideoAnswered(bool watched);

    TweenHandle colorCase;
    TweenHandle moveCase;
    bool isShown = false;

    /// Counts the showings, so that a video answer that comes after its panel was closed does nothing.
    int showing = 0;
};

/// The lives on a page: the count or the infinity sign, the time to the next life, and a button that
/// opens an add-lives panel while the lives are not full.
class LivesIndicator final : public UIComponent {
public:
    Ref<Text> livesCountText;
    Ref<Image> infinityImage;
    Ref<Text> durationText;
    Ref<Button> addButton;
    Ref<AddLivesPanel> addLivesPanel;
    Ref<CanvasGroup> canvasGroup;

    const LivesData* Data() const { return data; }
    bool IsInitialised() const { return isInitialised; }

    void Init(const LivesData& livesData);
    void SetLivesCount(int count);
    void SetInfinite(bool on);
    void SetDuration(Platform::TimeSpan span);
    void FullText();
    void SetTextSize(bool fullPanel);
    void Show();
    void Hide();

    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    const LivesData* data = nullptr;
    bool isInitialised = false;
    TweenHandle fadeCase;
};

/// Infinite lives for a while, as a reward.
class LivesReward final : public Reward {
public:
    float durationInMinutes = 60;
    Ref<Text> durationText;
    std::string durationFormat = "{hh}hrs";

    void Init() override;
    void ApplyReward() override;
};

} // namespace Corvane

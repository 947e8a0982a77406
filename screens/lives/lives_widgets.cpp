/*
 * Shows the lives and offers one more for a rewarded video. Panels and indicators register with
 * LivesManager while enabled, and it pushes the count and the remaining time to them. An
 * indicator's add button opens the panel, the panel asks for a video, and the answer returns
 * through LivesManager to every display. A shared count of shown panels answers IsPanelOpened, so
 * each showing must raise it once and lower it once.
 */
#include "screens/lives/lives_widgets.h"

#include "framework/audio/audio_controller.h"
#include "framework/language/persistent_font_manager.h"
#include "framework/tween/ui_tween_cases.h"
#include "framework/utilities/time_utils.h"
#include "monetisation/ads/ads_manager.h"
#include "platform/core/launch.h"

namespace Corvane {
namespace {

constexpr float PANEL_TIME = 0.3f;
constexpr float FADE_TIME = 0.3f;

/// How many add-lives panels are shown.
struct PanelsState {
    int openedStack = 0;
};

int& OpenedStack() {
    return Launch::State<PanelsState>().openedStack;
}

Vector2 Flat(Vector3 position) {
    return {position.x, position.y};
}

} // namespace

bool AddLivesPanel::IsPanelOpened() {
    return OpenedStack() != 0;
}

// The designed colour and position are noted before the first Show, which overwrites both as the
// start of its animation.
void AddLivesPanel::WhenCreated() {
    backColor = backgroundImage->color;
    const Vector2 shown = panel->AnchoredPosition();
    showPos = {shown.x, shown.y, 0};
    button->onClick.Add(this, &AddLivesPanel::OnButtonClick);
    closeButton->onClick.Add(this, &AddLivesPanel::Hide);
}

void AddLivesPanel::WhenEnabled() {
    LivesManager::AddPanel(*this);
}

void AddLivesPanel::WhenDisabled() {
    LivesManager::RemovePanel(*this);
}

void AddLivesPanel::WhenDestroyed() {
    // A panel that goes while it is shown must not leave the board blocked.
    if (isShown) OpenedStack() = std::max(OpenedStack() - 1, 0);
    isShown = false;
}

// Slides the panel in and fades the backdrop up. The callback is told true when a watched video
// closes the panel and false for any other closing. A call while the panel is shown is ignored,
// and its callback is dropped.
void AddLivesPanel::Show(SimpleBoolCallback onPanelClosed) {
    if (isShown) return;
    Object().SetActive(true);
    if (auto* fonts = Pellio::Language::PersistentFontManager::Instance())
        fonts->RegisterAndApplyFontToUI(&Object());
    isShown = true;
    // Numbers this showing, so that a video's answer can be matched to the showing that asked for
    // it.
    ++showing;
    ++OpenedStack();
    OnPanelClosedCallback = std::move(onPanelClosed);
    // An earlier showing may have been closed while its video was pending, which leaves the button
    // shut.
    button->interactable = true;

    KillActive(colorCase);
    // A hide still under way must be stopped, or its completion would switch off the panel that
    // has just been opened again.
    KillActive(moveCase);
    backgroundImage->color = Color::Clear();
    colorCase = DOColor(Ref<Graphic>(backgroundImage), backColor, PANEL_TIME);
    panel->SetAnchoredPosition(Flat(hidePos));
    moveCase =
        DOAnchoredPosition(Ref<Component>(panel), Flat(showPos), PANEL_TIME)->SetEasing(Ease::Type::SineOut);
}

// The panel counts as closed at once, while it is still sliding out; its object is switched off
// only when the slide ends.
void AddLivesPanel::Hide() {
    if (!isShown) return;
    isShown = false;
    OpenedStack() = std::max(OpenedStack() - 1, 0);

    KillActive(colorCase);
    KillActive(moveCase);
    colorCase = DOColor(Ref<Graphic>(backgroundImage), Color::Clear(), PANEL_TIME);
    moveCase = DOAnchoredPosition(Ref<Component>(panel), Flat(hidePos), PANEL_TIME)
                   ->SetEasing(Ease::Type::SineIn)
                   ->OnComplete(this, [this] { Object().SetActive(false); });
    // The callback is taken out before it is called, so it runs once at most. After a watched
    // video it is already gone, and this does nothing.
    if (SimpleBoolCallback callback = std::exchange(OnPanelClosedCallback, {})) callback(false);
}

void AddLivesPanel::OnButtonClick() {
    if (!isShown || !button->interactable) return;
    // Shut until the video answers, so that a second press cannot ask twice.
    button->interactable = false;
    // If showing 1 asks for a video, is closed, and the panel reopens as showing 2, the answer to
    // 1 must not close 2 or run its callback. A watched video still earns its life, even if the
    // panel has been destroyed.
    const int thisShowing = showing;
    Pellio::AdsManager::ShowRewardBasedVideo(
        [self = Ref<AddLivesPanel>(*this), thisShowing](bool watched) {
            if (self && self->isShown && thisShowing == self->showing) {
                self->OnVideoAnswered(watched);
            } else if (watched) {
                LivesManager::AddLife();
            }
        },
        true);
}

// An unwatched video also closes the panel, but through Hide's callback with false. For a watched
// one the life is added before the callback runs, so the listener finds the new count.
void AddLivesPanel::OnVideoAnswered(bool watched) {
    button->interactable = true;
    if (watched) {
        LivesManager::AddLife();
        if (lifeRecievedAudio) AudioController::PlaySound(lifeRecievedAudio, 1, 1);
        if (SimpleBoolCallback callback = std::exchange(OnPanelClosedCallback, {})) callback(true);
    }
    Hide();
}

void AddLivesPanel::SetLivesCount(int count) {
    if (livesAmountText) livesAmountText->SetText(std::to_string(count));
}

void AddLivesPanel::SetTime(const std::string& text) {
    if (timeText) timeText->SetText(text);
}

void LivesIndicator::WhenEnabled() {
    LivesManager::AddIndicator(*this);
}

void LivesIndicator::WhenDisabled() {
    LivesManager::RemoveIndicator(*this);
}

// Runs once, since a second pass would attach the click handler again and open the panel twice for
// one press. It keeps a pointer to the data, so texts and limits are read from there at each
// redraw.
void LivesIndicator::Init(const LivesData& livesData) {
    if (isInitialised) return;
    data = &livesData;
    if (addButton) {
        // Without a panel to open, the button would do nothing, so it is hidden.
        addButton->Object().SetActive(addLivesPanel != nullptr);
        if (addLivesPanel)
            addButton->onClick.Add(this, [this] {
                if (AddLivesPanel* livesPanel = addLivesPanel) {
                    AudioController::PlaySound(AudioController::AudioClips().buttonSound);
                    livesPanel->Show(nullptr);
                }
            });
    }
    isInitialised = true;
}

// At the maximum, such as 5 of 5, the add button disappears and the full text takes the place of
// the countdown. Calls before Init are ignored, because the maximum is not known yet.
void LivesIndicator::SetLivesCount(int count) {
    if (!isInitialised) return;
    livesCountText->SetText(std::to_string(count));
    const bool isFull = count == data->maxLivesCount;
    if (addButton) addButton->Object().SetActive(!isFull && addLivesPanel != nullptr);
    if (isFull) FullText();
}

void LivesIndicator::FullText() {
    if (!isInitialised) return;
    durationText->SetText(data->fullText);
    SetTextSize(true);
}

void LivesIndicator::SetDuration(TimeSpan span) {
    if (!isInitialised) return;
    // The short format has no hours: 3600 seconds would read "00:00" in it, where the long one
    // gives "01:00:00".
    const bool isLong = span >= TimeSpan::FromHours(1);
    durationText->SetText(FormatTimeSpan(isLong ? data->longTimespanFormat : data->timespanFormat, span));
    // The text may take the whole width only while no add button is showing beside it.
    SetTextSize(!(addButton && addButton->Object().ActiveSelf()));
}

// The narrower offsets, 95 and -100 against 70 and -38, keep the text clear of the add button.
void LivesIndicator::SetTextSize(bool fullPanel) {
    RectTransform& rect = durationText->GetRectTransform();
    rect.SetOffsets(fullPanel ? Vector2{70, 0} : Vector2{95, 0},
                    fullPanel ? Vector2{-38, 0} : Vector2{-100, 0});
}

// The infinity picture and the number exclude each other; the stored count stays as it is.
void LivesIndicator::SetInfinite(bool on) {
    if (infinityImage) infinityImage->Object().SetActive(on);
    livesCountText->Object().SetActive(!on);
}

// The fade always starts from fully transparent, even when it interrupts a hide. Without a canvas
// group there is nothing to fade, and the indicator stays as it is.
void LivesIndicator::Show() {
    if (!canvasGroup) return;
    KillActive(fadeCase);
    canvasGroup->alpha = 0;
    fadeCase = DOFade(canvasGroup, 1.0f, FADE_TIME);
}

void LivesIndicator::Hide() {
    if (!canvasGroup) return;
    KillActive(fadeCase);
    fadeCase = DOFade(canvasGroup, 0.0f, FADE_TIME);
}

void LivesReward::Init() {
    if (durationText) durationText->SetText(TimeUtils::GetFormatedTime(durationFormat, durationInMinutes));
}

void LivesReward::ApplyReward() {
    // The reward is given in minutes and the manager counts in seconds: 30 becomes 1800.
    LivesManager::StartInfiniteLives(durationInMinutes * 60);
}

} // namespace Corvane

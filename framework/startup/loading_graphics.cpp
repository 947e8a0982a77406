/*
 * Shows the loading messages on an object that outlives the scene change. While enabled it listens
 * to `GameLoading` and copies each message into its text. When the loading finishes it fades its
 * graphics and destroys its own object.
 */
#include "framework/startup/loading_graphics.h"
#include "framework/language/language_utils.h"

#include "framework/startup/game_loading.h"
#include "framework/tween/ui_tween_cases.h"
#include "framework/ui/ui_utils.h"

namespace Corvane {

void LoadingGraphics::WhenCreated() {
    Object().KeepAcrossScenes();
    UIUtils::MatchSize(*canvasScaler);
    loadingText->SetText(Pellio::LanguageUtils::GetLocaleString("Loading"));
}

void LoadingGraphics::WhenEnabled() {
    GameLoading::OnLoading().Add(this, &LoadingGraphics::OnLoading);
    GameLoading::OnLoadingFinished().Add(this, &LoadingGraphics::OnLoadingFinished);
}

void LoadingGraphics::WhenDisabled() {
    GameLoading::OnLoading().Remove(this);
    GameLoading::OnLoadingFinished().Remove(this);
}

void LoadingGraphics::OnLoading(float, const std::string& message) {
    loadingText->SetText(message);
}

void LoadingGraphics::OnLoadingFinished() {
    // A fade of 0.6 with no delay, on unscaled time, so a paused or slowed game clock doesn't hold
    // the screen up.
    const TweenTiming inRealTime{FADE_TIME, 0, true};
    DOFade(loadingText, 0, inRealTime);
    if (logoImage) DOFade(logoImage, 0, inRealTime);
    // The background carries the destruction because the logo may be absent. All the fades share
    // one timing.
    DOFade(backgroundImage, 0, inRealTime)->OnComplete(this, [this] { Destroy(Object()); });
}

} // namespace Corvane

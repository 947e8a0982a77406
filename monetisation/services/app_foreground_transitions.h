#pragma once

// What a return from the background does: it counts a session and, on a home page, may show an
// interstitial; when none shows, and the last one closed a while ago, the daily popups are offered again.
// It also carries the flag that the main menu reads on its first showing after start.

#include "framework/common.h"
#include "platform/core/event.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace Pellio {

class AppForegroundTransitions final : public Component {
public:
    /// An interstitial that closed more recently than this keeps the daily popups back, so that a
    /// player is not met by two full-screen interruptions in a row.
    static constexpr float INTERSTITIAL_CLOSED_DELAY_IN_SECONDS = 3;
    /// How long after the return the popups are considered, so that an interstitial can take the screen.
    static constexpr float POPUP_CHECK_DELAY = 0.5f;

    /// Made, on an object kept across scene loads, on first use.
    static AppForegroundTransitions& Instance();

    bool IsInForeground() const { return isInForeground; }
    /// True from start-up until the main menu's first daily popup check.
    bool CanShowPopupOnAppInit() const { return canShowPopupOnAppInit; }
    void SetCanShowPopupOnAppInit(bool canShow) { canShowPopupOnAppInit = canShow; }

    /// True when the app is in the foreground.
    Event<bool> OnAppForegroundChange;

    void WhenCreated() override;
    void WhenPaused(bool paused) override;
    void WhenDestroyed() override;

private:
    void ExecuteOnAppFocus();
    Routine CheckPopupsAfterReturn(bool interstitialShowing);

    /// Starts true, so that the notice the app gets at start is no return.
    bool isInForeground = true;
    bool canShowPopupOnAppInit = false;
    RoutineHandle popupCheck;
};

} // namespace Pellio

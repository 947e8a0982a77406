#pragma once

// What a return from the background does: on a home page it may show an interstitial. It also carries
// the flag that the main menu reads on its first showing after start.

#include "framework/common.h"
#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace Pellio {

class AppForegroundTransitions final : public Component {
public:
    /// Made, on an object kept across scene loads, on first use.
    static AppForegroundTransitions& Instance();

    bool IsInForeground() const { return isInForeground; }
    bool CanShowPopupOnAppInit() const { return canShowPopupOnAppInit; }
    void SetCanShowPopupOnAppInit(bool canShow) { canShowPopupOnAppInit = canShow; }

    /// True when the app is in the foreground.
    Event<bool> OnAppForegroundChange;

    void WhenCreated() override;
    void WhenPaused(bool paused) override;
    void WhenDestroyed() override;

private:
    void ExecuteOnAppFocus();

    /// Starts true, so that the notice the app gets at start is no return.
    bool isInForeground = true;
    bool canShowPopupOnAppInit = false;
};

} // namespace Pellio

/*
 * Checks toasts and the loading panel, which share one SystemMessage component reached through
 * static calls. The fixture builds both panels and wires them in, but the component is ready only
 * after a first frame, so most tests begin with one. Waits are chosen around a toast's life of
 * roughly three seconds of real time.
 */
#include "framework/ui/system_message.h"

#include "platform/core/clock.h"
#include "tests/support/canvas_stage.h"

namespace Testing {
namespace {

using namespace Corvane;

class Messages : public CanvasStage {
protected:
    Image& toast = Panel(canvas, {0, 0, 400, 200});
    Image& loading = Panel(canvas, {0, 400, 400, 200});
    SystemMessage& messages = Add<SystemMessage>(canvas);

    Messages() {
        Add<CanvasScaler>(canvas);
        messages.messagePanelRectTransform = toast.GetRectTransform();
        messages.messageText = Add<Text>(Box(toast, {0, 0, 400, 200}));
        messages.loadingPanelObject = loading.Object();
        messages.loadingStatusText = Add<Text>(Box(loading, {}));
        messages.loadingIconRectTransform = Box(loading, {});
    }

    bool IsToastUp() const { return toast.Object().ActiveSelf(); }
};

TEST_F(Messages, BeforeTheCanvasStartsAToastIsOnlyLogged) {
    // No frame has run yet, so the panel call logs an error and the toast's text goes to the log
    // only.
    SystemMessage::ShowLoadingPanel();
    SystemMessage::ShowMessage("Early");
    EXPECT_EQ(log.Count("[System Message]: Early"), 1);
    EXPECT_EQ(log.TakeErrors("module isn't initialized!"), 1);
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(Messages, AToastReplacesTheLastAndGetsItsFullRealTimeUnlessTapped) {
    Frame();
    Time::SetTimeScale(0);
    SystemMessage::ShowMessage("First");
    Wait(2.7s);
    SystemMessage::ShowMessage("Second");
    // 5.1 seconds have passed since the first toast but only 2.4 since the second. Full opacity
    // shows that the first one's timer was dropped; 0.7 seconds later the second is gone too.
    Wait(2.4s);
    EXPECT_EQ(messages.messageText->GetText(), "Second");
    EXPECT_EQ(Drawn()[0].tint.a, 1);
    Wait(0.7s);
    EXPECT_FALSE(IsToastUp());

    SystemMessage::ShowMessage("Third");
    TapAt({50, 50});
    Wait(0.4s);
    EXPECT_FALSE(IsToastUp());
}

TEST_F(Messages, TheLoadingPanelSilencesToastsAndIsNotFadedByThem) {
    Frame();
    SystemMessage::ShowMessage("Fading");
    // The toast is already fading here, so a fade left running could also touch the panel that
    // replaces it.
    Wait(2.9s);
    SystemMessage::ShowLoadingPanel();
    SystemMessage::ShowMessage("Dropped");
    Wait(1s);
    // The icon turned by 50 degrees in that second, clockwise, which reads as 360 - 50.
    EXPECT_NEAR(messages.loadingIconRectTransform->LocalEulerAngles().z, 310, 1);
    // One drawn item means that the fading toast has gone and "Dropped" never appeared.
    ASSERT_EQ(Drawn().size(), 1);
    EXPECT_EQ(Drawn()[0].tint.a, 1);

    SystemMessage::HideLoadingPanel();
    EXPECT_TRUE(Drawn().empty());
}

} // namespace
} // namespace Testing

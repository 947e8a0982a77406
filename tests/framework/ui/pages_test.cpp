/*
 * Shows and hides pages, the safe area and the loading overlays on a test canvas, and checks what
 * is drawn, what a press would hit and the order of the callbacks. Pages fade in and out and
 * report to UIController when each fade ends, which is when the controller announces them as
 * opened or closed. Tests call Init themselves, because layers and safe area settings must be in
 * place before it. Time passes only through Wait and Frame.
 */
#include "framework/ui/overlay/overlay_panels.h"
#include "framework/ui/pages/ui_controller.h"
#include "framework/ui/ui_animations.h"
#include "platform/core/clock.h"
#include "platform/scene/camera.h"
#include "platform/ui/events/event_system.h"
#include "tests/support/canvas_stage.h"

namespace Testing {
namespace {

using namespace Corvane;

// A page whose fades take 0.4 seconds, so a wait of half a second sees one through. It must report
// the end of each fade itself, since the controller cannot know how long a page's own animation
// lasts.
class FadingPage : public UIPage {
public:
    int showings = 0;

    // The fade needs the finished page as its target, so it is made here and not in the
    // constructor.
    void Init() override { fade = UIFadeAnimation(this); }
    void PlayShowAnimation() override {
        ++showings;
        fade.Show(0.4f, 0, false, [this] { UIController::OnPageOpened(*this); });
    }
    void PlayHideAnimation() override {
        fade.Hide(0.4f, 0, false, [this] { UIController::OnPageClosed(*this); });
    }

private:
    UIFadeAnimation fade;
};

class Menu : public FadingPage {};
class SpecialMenu final : public Menu {};
class Shop final : public FadingPage {};
class Unregistered final : public FadingPage {};

class Pages : public CanvasStage {
protected:
    CanvasScaler& scaler = Add<CanvasScaler>(canvas);
    UIController& controller = Add<UIController>(canvas);
    // Held as a Menu though the object is a SpecialMenu, which lets the tests look a page up by
    // its base class.
    Menu& menu = AddLayer<SpecialMenu>();
    Shop& shop = AddLayer<Shop>();
    std::string heard;

    // Makes a full-screen child of the canvas that can be drawn and pressed. The Image is what
    // appears in Drawn and what a raycast hits.
    template <class T>
    T& AddLayer() {
        RectTransform& rect = RectTransform::Create("layer", &canvas.GetTransform());
        rect.Stretch();
        Add<Canvas>(rect);
        Add<GraphicRaycaster>(rect);
        Add<Image>(rect);
        return Add<T>(rect);
    }

    void Init() {
        controller.Init();
        controller.InitPages();
    }

    SimpleCallback Say(std::string words) {
        return [this, words] { heard += words; };
    }
};

TEST_F(Pages, APageTakesPressesWhileItAppearsAndIsSeenUntilItHasGone) {
    Init();
    UIController::PageOpened().Add([&](UIPage&, const std::type_info&) { heard += "opened "; });
    UIController::PageClosed().Add([&](UIPage&, const std::type_info& type) {
        if (type == typeid(Shop)) heard += "closed ";
    });
    EXPECT_TRUE(Drawn().empty());

    UIController::ShowPage<Shop>();
    UIController::ShowPage<Shop>();
    // The second request found the page already on its way in and did not restart it.
    EXPECT_EQ(shop.showings, 1);
    EXPECT_EQ(EventSystem::Raycast({9, 9}), &shop.Object());
    Wait(0.5s);

    UIController::HidePage<Shop>(Say("callback "));
    // From the moment hiding starts, presses pass through the page, although it is drawn and
    // counts as displayed until the fade ends.
    EXPECT_EQ(EventSystem::Raycast({9, 9}), nullptr);
    EXPECT_EQ(Drawn().size(), 1);
    EXPECT_TRUE(UIController::IsDisplayed<Shop>());
    Wait(0.5s);
    EXPECT_FALSE(shop.Canvas().IsEnabled());

    // The page is already gone, so there is no fade to wait for and the callback runs at once.
    UIController::HidePage<Shop>(Say("already"));
    EXPECT_EQ(heard, "opened closed callback already");
}

TEST_F(Pages, EachPageRunsItsOwnPendingCallbackWhichMayHideAnotherPage) {
    Init();
    const auto showBoth = [] {
        UIController::ShowPage<Menu>();
        UIController::ShowPage<Shop>();
    };
    showBoth();
    UIController::HidePage<Menu>(Say("replaced "));
    // A second request during the same fade replaces the first callback, so "replaced " is never
    // heard.
    UIController::HidePage<Menu>(Say("menu "));
    UIController::HidePage<Shop>(Say("shop "));
    Wait(1s);

    // A page that comes and goes while another leaves takes nothing of the other's way on.
    UIController::ShowPage<Menu>();
    UIController::HidePage<Menu>(Say("on "));
    Wait(0.1s);
    // The shop comes and goes without a callback of its own while the menu still fades. The menu's
    // "on " must be neither lost nor run early.
    UIController::ShowPage<Shop>();
    UIController::HidePage<Shop>();
    Wait(1s);

    showBoth();
    // This callback starts a new hide while the controller is still handling the menu's, and the
    // new callback must be kept.
    UIController::HidePage<Menu>([&] { UIController::HidePage<Shop>(Say("chained ")); });
    Wait(1s);

    showBoth();
    // Disabling the shop from within the callback must not run the menu's callback a second time;
    // a repeat would show up in the text.
    UIController::HidePage<Menu>([&] {
        heard += "not again";
        UIController::DisablePage<Shop>();
    });
    Wait(1s);
    EXPECT_EQ(heard, "menu shop on chained not again");
    EXPECT_FALSE(shop.IsPageDisplayed());
}

TEST_F(Pages, AreFoundByClassAndEachClassHasOne) {
    EXPECT_FALSE(UIController::IsDisplayed<Menu>());
    Init();
    EXPECT_EQ(&UIController::GetPage<Menu>(), &menu);
    // Asking about an unknown page is allowed and gives false, while showing one throws.
    EXPECT_FALSE(UIController::IsDisplayed<Unregistered>());
    EXPECT_THROW(UIController::ShowPage<Unregistered>(), std::logic_error);

    UIController::ShowPage(menu);
    UIController::ResetPages();
    EXPECT_FALSE(UIController::IsDisplayed<SpecialMenu>());

    // With two pages of one class a lookup by class would be ambiguous, so Init refuses them.
    AddLayer<Shop>();
    EXPECT_THROW(controller.Init(), std::logic_error);
}

TEST_F(Pages, TheSafeAreaAndTheScaleFollowTheBannerTheNotchAndTheWindow) {
    bool hasBanner = true;
    controller.notchSaveArea.keepsBannerStrip = [&] { return hasBanner; };
    RectTransform& content = Box(menu, {});
    // Rects can join the safe area through this call, even before Init, or through the safePanels
    // list.
    NotchSaveArea::RegisterRectTransform(content);
    RectTransform& doomed = Box(menu, {});
    controller.notchSaveArea.safePanels = {doomed};
    Init();
    // The banner strip takes 90 from the bottom of the 960 high window and leaves 870.
    EXPECT_TRUE(IsAt(content, {0, 90, 540, 870}));
    EXPECT_FALSE(UIController::IsTablet());

    // A panel destroyed after it was registered must be skipped by the refreshes that follow.
    Destroy(doomed.Object());
    Frame();
    hasBanner = false;
    // Only the banner's answer has changed, so the refresh is requested directly. The new window
    // size further down is noticed by a frame alone.
    NotchSaveArea::Refresh(true);
    EXPECT_TRUE(IsAt(content, {0, 0, 540, 960}));

    window->size = {1536, 2048};
    window->notch = {.left = 36, .top = 48};
    Frame();
    // The notch takes 36 from the left of 1536 and 48 from the top of 2048.
    EXPECT_TRUE(IsAt(content, {36, 0, 1500, 2000}));
    EXPECT_TRUE(UIController::IsTablet());
    EXPECT_NEAR(canvas.GetRectTransform().Size().y, 1920, 0.01f);
}

TEST_F(Pages, AMarkerForAPointBehindTheCameraStaysOnThatPointsSide) {
    GameObject::Create("camera").AddComponent<Camera>();
    const Transform& target = GameObject::Create("target").GetTransform();
    // The middle of the screen is at 270. Dividing by a negative depth would mirror the point,
    // which lies 0.1 to the right, onto the left half.
    EXPECT_GT(UIController::FixUIElementToWorld(target, {0.1f, 0, -5}).x, 270);
}

TEST_F(Pages, ThePlainOverlayCoversEveryPageInRealTimeAndIsOffBeforeItCallsBack) {
    Init();
    UIController::ShowPage<Shop>();
    Time::SetTimeScale(0);
    Overlay::Show(0.3f, Say("covered "));
    // With the time scale at 0, only an overlay that runs on real time can finish here.
    Wait(0.5s);
    EXPECT_EQ(Drawn().back().tint, Color::Black());
    EXPECT_EQ(EventSystem::Raycast({9, 9})->name, "Overlay Image");

    Overlay::Hide(0.3f, [&] {
        // Raycasting inside the callback proves the order: it reaches the shop only if the overlay
        // was switched off first.
        heard += EventSystem::Raycast({9, 9}) == &shop.Object() ? "clear" : "blocked";
    });
    Wait(0.5s);
    EXPECT_EQ(heard, "covered clear");
}

TEST_F(Pages, TheSlidingOverlayStopsWithItsOpaquePartOverTheScreen) {
    auto& panel = AddLayer<SwapOverlayPanel>();
    panel.image = Add<RawImage>(RectTransform::Create("band", &panel.GetTransform()));
    panel.loadingObject = Box(panel, {}).Object();
    panel.gradient.keys = {
        {0, Color::Clear()}, {0.1f, Color::Black()}, {0.6f, Color::Black()}, {1, Color::Clear()}};
    Init();
    Overlay::Show(0.3f, {}, true);
    Wait(0.5s);

    // The band is two screens high, with four tenths of it fading out below the screen.
    EXPECT_TRUE(IsAt(*panel.image, {-2.5f, -768, 545, 1920}));
    EXPECT_EQ(panel.image->texture->GetPixel(0, 41).a, 1);
    EXPECT_EQ(panel.image->texture->GetPixel(0, 88).a, 1);
    EXPECT_TRUE(panel.loadingObject->ActiveSelf());

    Overlay::Hide(0.3f);
    Wait(0.5s);
    EXPECT_FALSE(panel.loadingObject->ActiveSelf());
}

} // namespace
} // namespace Testing

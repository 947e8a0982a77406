/*
 * Keeps the pages of the current scene and carries each through showing and hiding. Init gathers
 * them and InitPages sets them up hidden. ShowPage and HidePage only start an animation; the page
 * itself reports the end through OnPageOpened or OnPageClosed, and the latter turns the canvas
 * off, raises the event and runs the pending callback. The static functions reach the controller
 * through the launch state, which also holds the events and the open popup windows.
 */
#include "framework/ui/pages/ui_controller.h"

#include "framework/ui/overlay/overlay.h"
#include "framework/ui/ui_utils.h"
#include "platform/core/launch.h"
#include "platform/core/type_name.h"
#include "platform/scene/camera.h"

#include <algorithm>
#include <stdexcept>

namespace Corvane {
namespace {

/// The events outlive the scene, and so each controller.
struct PagesState {
    Ref<UIController> uiController;
    UIController::PageEvent pageOpened, pageClosed;
    UIController::PopupWindowEvent popupOpened, popupClosed;
    /// Only compared, never followed: a window may go without saying so when its scene goes.
    std::vector<const IPopupWindow*> openPopupWindows;
};

PagesState& State() {
    return Launch::State<PagesState>();
}

Ref<UIController> Instance() {
    return State().uiController;
}

} // namespace

void UIController::Init() {
    State().uiController = this;
    State().openPopupWindows.clear();
    mainCanvas = GetComponent<Canvas>();
    canvasScaler = GetComponent<Platform::CanvasScaler>();
    UIUtils::MatchSize(*canvasScaler);

    pages.clear();
    // Only direct children are searched, so a page nested deeper is not found.
    for (const Transform* child : GetTransform().Children())
        if (UIPage* page = child->GetComponent<UIPage>()) AddPage(*page);
    Overlay::Init(*this);
}

void UIController::AddPage(UIPage& page) {
    // Compares exact classes, so a page and another derived from it may stand together; FindPage
    // can still tell them apart.
    for (const UIPage* other : pages)
        if (typeid(*other) == typeid(page))
            throw std::logic_error("There are two pages of the class " + TypeName(typeid(page)));
    // Has to precede any switching of the page, which goes through the canvas cached here.
    page.CacheComponents();
    pages.emplace_back(page);
}

void UIController::InitPages() {
    notchSaveArea.Init();
    currencyCloud.Init();
    for (const Ref<UIPage>& page : pages) {
        page->Init();
        page->DisableCanvas();
    }
}

void UIController::ShowPage(UIPage& page) {
    if (page.IsPageDisplayed()) return;
    // Started while the canvas is still off, so a starting pose set by the animation is in place
    // before the page can be drawn.
    page.PlayShowAnimation();
    page.EnableCanvas();
    // HidePage turned this off, so a page shown again needs it back to receive presses.
    page.GraphicRaycaster().SetEnabled(true);
}

void UIController::HidePage(UIPage& page, SimpleCallback onPageClosed) {
    if (!page.IsPageDisplayed()) {
        if (onPageClosed) onPageClosed();
        return;
    }
    // Stored before the animation starts, because a page without one reports its closing inside
    // PlayHideAnimation. An empty callback is stored too and replaces an earlier one.
    Instance()->localPageClosedCallbacks[&page] = std::move(onPageClosed);
    // Stops presses from reaching the page while it animates out.
    page.GraphicRaycaster().SetEnabled(false);
    page.PlayHideAnimation();
}

void UIController::ResetPages() {
    if (!Instance()) return;
    for (UIPage* page : Instance()->pages)
        if (page && page->IsPageDisplayed()) page->Unload();
}

void UIController::OnPageOpened(UIPage& page) {
    PageOpened().Raise(page, typeid(page));
}

void UIController::OnPageClosed(UIPage& page) {
    // Comes before the event, so listeners already see the page as hidden.
    page.DisableCanvas();
    PageClosed().Raise(page, typeid(page));

    // The slot is emptied first: the callback may close another page, and leave a callback for that.
    if (!Instance()) return;
    // There may be no entry, as when DisablePage closes a page that was not being hidden, or the
    // entry may hold an empty callback; both are tested before the call.
    const auto pending = Instance()->localPageClosedCallbacks.extract(&page);
    if (pending && pending.mapped()) pending.mapped()();
}

void UIController::OnPopupWindowOpened(IPopupWindow& popupWindow) {
    auto& open = State().openPopupWindows;
    // A window that reports opening twice is listed once, so a single closing removes it. The
    // event is raised both times.
    if (std::find(open.begin(), open.end(), &popupWindow) == open.end()) open.push_back(&popupWindow);
    PopupOpened().Raise(popupWindow, true);
}

void UIController::OnPopupWindowClosed(IPopupWindow& popupWindow) {
    std::erase(State().openPopupWindows, &popupWindow);
    PopupClosed().Raise(popupWindow, false);
}

bool UIController::IsAnyPopupWindowOpened() {
    return !State().openPopupWindows.empty();
}

UIController::PageEvent& UIController::PageOpened() {
    return State().pageOpened;
}

UIController::PageEvent& UIController::PageClosed() {
    return State().pageClosed;
}

UIController::PopupWindowEvent& UIController::PopupOpened() {
    return State().popupOpened;
}

UIController::PopupWindowEvent& UIController::PopupClosed() {
    return State().popupClosed;
}

void UIController::EnableBottomTabPanel() {
    // The controller must exist here, while the tab bar is optional and its absence makes the call
    // do nothing. The two functions below follow the same rule.
    if (BottomTabPanel* bar = Instance()->tabPanelManager) bar->EnableTabPanel();
}

void UIController::DisbaleBottomTabPanel() {
    if (BottomTabPanel* bar = Instance()->tabPanelManager) bar->DisableTabPanel();
}

void UIController::ShowBottomTab(int index, bool takeAction) {
    if (BottomTabPanel* bar = Instance()->tabPanelManager) bar->ShowPanel(index, takeAction);
}

bool UIController::IsHomePagesDisplayed() {
    return std::ranges::any_of(
        Pages(), [](const UIPage* page) { return page->isHomePage && page->IsPageDisplayed(); });
}

bool UIController::IsBoardCovered() {
    return std::ranges::any_of(
        Pages(), [](const UIPage* page) { return page->coversBoard && page->IsPageDisplayed(); });
}

UIPage* UIController::TabPage(int tab) {
    // Without this test the first page that has no tab would match.
    if (tab == UIPage::NO_TAB) return nullptr;
    for (UIPage* page : Pages())
        if (page->tab == tab) return page;
    return nullptr;
}

int UIController::DisplayedTab() {
    int shown = UIPage::NO_TAB;
    for (const UIPage* page : Pages())
        if (page->tab != UIPage::NO_TAB && page->IsPageDisplayed() &&
            (shown == UIPage::NO_TAB || page->tab < shown))
            shown = page->tab;
    return shown;
}

// Builds a new list on each call and leaves out pages that have been destroyed, so callers need no
// null test.
std::vector<UIPage*> UIController::Pages() {
    std::vector<UIPage*> found;
    if (!Instance()) return found;
    for (UIPage* page : Instance()->pages)
        if (page) found.push_back(page);
    return found;
}

bool UIController::IsTablet() {
    return UIUtils::IsWideScreen();
}

Canvas& UIController::MainCanvas() {
    // Valid only once Init has run and while the controller exists; CanvasScaler below has the
    // same condition.
    return *Instance()->mainCanvas;
}

CanvasScaler& UIController::CanvasScaler() {
    return *Instance()->canvasScaler;
}

Vector3 UIController::FixUIElementToWorld(const Transform& target, Vector3 offset) {
    const Ref<Camera> camera = Camera::Main();
    const Vector3 forward = camera->GetTransform().Forward();
    Vector3 point = target.Position() + offset;
    // Measures how far the point lies beyond a plane one unit in front of the camera. A negative
    // result moves it along the view direction onto that plane, keeping its sideways offset, since
    // projecting a point behind the camera would give a mirrored place. For a camera at the origin
    // looking along +Z, a point at Z -4 gives -5 and moves to Z 1.
    const float ahead = glm::dot(point - (camera->GetTransform().Position() + forward), forward);
    if (ahead < 0) point -= forward * ahead;
    return {Vector2(camera->WorldToScreenPoint(point)), 0};
}

void UIController::EachFrame() {
    // The window can be resized at any time.
    if (canvasScaler) UIUtils::MatchSize(*canvasScaler);
    // Unforced, so the anchors are rewritten only in a frame where the screen or its safe area
    // differs.
    NotchSaveArea::Refresh();
}

void UIController::WhenDestroyed() {
    FloatingCloud::Clear();
    Overlay::Clear();
}

UIPage* UIController::FindPage(const std::type_info& type, PageTest isA) {
    if (!Instance()) return nullptr;
    // Two passes, so that an exact match wins whatever the child order. If a derived page stands
    // before its base page, asking for the base class still returns the base page; the second pass
    // accepts the derived one only when no exact match exists.
    for (UIPage* page : Instance()->pages)
        if (page && typeid(*page) == type) return page;
    for (UIPage* page : Instance()->pages)
        if (page && isA(*page)) return page;
    return nullptr;
}

UIPage& UIController::RequirePage(const std::type_info& type, PageTest isA) {
    UIPage* page = FindPage(type, isA);
    if (!page) throw std::logic_error("There is no page of the class " + TypeName(type));
    return *page;
}

} // namespace Corvane

#pragma once

#include "framework/effects/floating_cloud.h"
#include "framework/ui/notch_save_area.h"
#include "framework/ui/pages/ui_page.h"
#include "platform/core/event.h"

#include <map>
#include <typeinfo>

namespace Corvane {

/// What the page controller needs of the game's tab bar.
class BottomTabPanel : public UIComponent {
public:
    virtual void EnableTabPanel() = 0;
    virtual void DisableTabPanel() = 0;
    virtual void ShowPanel(int index, bool takeAction) = 0;
};

/// Sits on the main canvas and shows and hides its pages by class. There is no stack: any number of pages
/// may be shown at once. Asking for a class that has no page throws, except in `IsDisplayed`.
class UIController final : public UIComponent {
public:
    using PageEvent = Event<UIPage&, const std::type_info&>;
    using PopupWindowEvent = Event<IPopupWindow&, bool>;

    FloatingCloud currencyCloud;
    NotchSaveArea notchSaveArea;
    Ref<BottomTabPanel> tabPanelManager;

    /// Finds the pages, and sets up the canvas's scale and the overlay.
    void Init();

    /// Once the rest of the game is set up: initialises every page and leaves it hidden.
    void InitPages();

    template <class T>
    static T& GetPage() {
        return static_cast<T&>(RequirePage(typeid(T), &IsA<T>));
    }

    /// Null for a page class that the scene does not hold.
    template <class T>
    static T* TryGetPage() {
        return static_cast<T*>(FindPage(typeid(T), &IsA<T>));
    }

    template <class T>
    static bool IsDisplayed() {
        const UIPage* page = FindPage(typeid(T), &IsA<T>);
        return page && page->IsPageDisplayed();
    }

    /// Does nothing to a page that is shown.
    template <class T>
    static void ShowPage() {
        ShowPage(GetPage<T>());
    }
    static void ShowPage(UIPage& page);

    /// For a hidden page it calls back at once. Each page keeps one pending callback, which a later call for
    /// that page replaces and which runs when that page has closed; another page closing meanwhile, with
    /// or without a callback of its own, neither drops nor runs it.
    template <class T>
    static void HidePage(SimpleCallback onPageClosed = {}) {
        HidePage(GetPage<T>(), std::move(onPageClosed));
    }
    static void HidePage(UIPage& page, SimpleCallback onPageClosed = {});

    /// Closes a shown page without its animation.
    template <class T>
    static void DisablePage() {
        if (UIPage& page = GetPage<T>(); page.IsPageDisplayed()) OnPageClosed(page);
    }

    /// Unloads every page that is shown.
    static void ResetPages();

    static void OnPageOpened(UIPage& page);
    static void OnPageClosed(UIPage& page);
    static void OnPopupWindowOpened(IPopupWindow& popupWindow);
    static void OnPopupWindowClosed(IPopupWindow& popupWindow);
    /// Whether a popup window has opened and not closed since the game scene started. A popup that
    /// opens by itself asks this first, so that it never covers another.
    static bool IsAnyPopupWindowOpened();

    static PageEvent& PageOpened();
    static PageEvent& PageClosed();
    static PopupWindowEvent& PopupOpened();
    static PopupWindowEvent& PopupClosed();

    static void EnableBottomTabPanel();
    static void DisbaleBottomTabPanel();
    static void ShowBottomTab(int index, bool takeAction);
    /// A page marked as a home page is shown.
    static bool IsHomePagesDisplayed();

    /// A page that covers the board is shown.
    static bool IsBoardCovered();

    /// The page of that tab, or null.
    static UIPage* TabPage(int tab);

    /// The lowest tab of the pages shown, or `UIPage::NO_TAB` while no tab's page is.
    static int DisplayedTab();

    /// Every page, in child order; empty before the controller has found them.
    static std::vector<UIPage*> Pages();

    /// Wider than 9:16. It follows the window.
    static bool IsTablet();
    static Canvas& MainCanvas();
    static Platform::CanvasScaler& CanvasScaler();

    /// Where on the screen to put something that marks a point of the scene, even one behind the camera.
    static Vector3 FixUIElementToWorld(const Transform& target, Vector3 offset);

    void EachFrame() override;
    void WhenDestroyed() override;

private:
    using PageTest = bool (*)(const UIPage&);

    template <class T>
    static bool IsA(const UIPage& page) {
        return dynamic_cast<const T*>(&page) != nullptr;
    }

    /// The page of exactly that class, or else the first that derives from it.
    static UIPage* FindPage(const std::type_info& type, PageTest isA);
    static UIPage& RequirePage(const std::type_info& type, PageTest isA);
    void AddPage(UIPage& page);

    std::vector<Ref<UIPage>> pages;
    Ref<Canvas> mainCanvas;
    Ref<Platform::CanvasScaler> canvasScaler;
    std::map<const UIPage*, SimpleCallback> localPageClosedCallbacks;
};

} // namespace Corvane

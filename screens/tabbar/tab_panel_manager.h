#pragma once

// The bar of tabs along the bottom of the home screen. Each tab shows one home page; the bar slides away
// while a level is played, and the banner is up exactly while the bar is away.
//
// Invariant: after any sequence of tabs exactly one tab's page is shown and its tab is the marked one,
// and the bar is back whenever the menu is, even if it was still sliding away.

#include "framework/common.h"
#include "framework/tween/tween_case.h"
#include "framework/ui/pages/ui_controller.h"
#include "platform/scene/sprite.h"
#include "platform/ui/controls/button.h"

#include <vector>

namespace Corvane {

class UIMainMenu;
class TabPanelManager;

/// A tab button: its icon panel grows while it is selected, and its label shows only then.
class BottomTab final : public UIComponent {
public:
    Ref<RectTransform> TabContentPanel;
    Ref<RectTransform> TabText;
    Ref<TabPanelManager> tabPanelManager;

    void Init();

    /// The tab's index is its place among its siblings.
    void OnTabClicked();

    void WhenCreated() override;
};

/// The switches between the pages of the tabs, one for each tab in tab order, found by the tab that each
/// page was given. The menu's tab is Home; every other tab's page is reached from the menu, which comes
/// back when that page closes. A tab that no page has gets no switch.
class TabActionHandler {
public:
    Ref<UIMainMenu> mainMenuPage;

    void CreateActionsList(std::vector<SimpleCallback>& actionList);
    void ShowHome();
    void ShowTab(UIPage& page);

    /// The menu's tab.
    int HomeTab() const;

    /// The tab of the page that is shown, or `UIPage::NO_TAB` while none is.
    static int DisplayedTab();

private:
    /// Runs `open` on the menu once the other pages of the tabs have gone. A page that leaves with an
    /// animation brings the menu back only when it has gone, so that two of them never stay shown together.
    void FromMenu(std::function<void(UIMainMenu&)> open);
};

class TabPanelManager final : public BottomTabPanel {
public:
    std::vector<Ref<Button>> TabButtons;
    const Sprite* SelectedBackground = nullptr;
    float SelectedPanelScale = 1.2f;
    float animationDuration = 0.5f;
    float slideDistance = 300;

    void Init();
    void ButtonsSetup();
    void AddTabContentPanelAndText(RectTransform& contentPanel, RectTransform& text);
    void ShowPanel(int index, bool takeAction) override;
    void UpdateTabButtons(int selectedIndex);
    void UpdateTabContentPanels(int index);

    /// Slides down and away from where it is, then the banner comes up. Nothing once it has gone.
    void DisableTabPanel() override;

    /// The banner goes, then the bar slides back with Home marked. A slide away still running is undone.
    void EnableTabPanel() override;

    int SelectedIndex() const { return selectedIndex; }
    float DefaultYPosition() const { return defaultYPosition; }
    bool IsSlidingOut() const { return isSlidingOut; }

    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    /// Whichever way a home page opens or closes, the tab of the one shown is the marked one.
    void OnPageOpened(UIPage& page);
    void OnPageClosed(UIPage& page);

    std::vector<Ref<RectTransform>> TabContentPanels;
    std::vector<Ref<RectTransform>> TabTexts;
    std::vector<SimpleCallback> actionList;
    TabActionHandler actions;
    float defaultYPosition = 0;
    int selectedIndex = -1;
    bool isInitialised = false;
    bool isSlidingOut = false;
    TweenHandle slideCase;
};

} // namespace Corvane

#pragma once

// The bar of tabs along the bottom of the home screen. Each tab shows one home page; the bar slides away
// while a level is played, and the banner is up exactly while the bar is away.
//
// Invariant: after any sequence of tabs exactly one home page is shown and its tab is the marked one,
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

/// The switches between the home pages, one for each tab in tab order. A tab whose page the game does not
/// have gets no switch.
class TabActionHandler {
public:
    static constexpr int HOME_TAB = 0;
    static constexpr int SKINS_TAB = 1;
    static constexpr int RANKING_TAB = 2;
    static constexpr int SHOP_TAB = 3;

    Ref<UIMainMenu> mainMenuPage;

    void CreateActionsList(std::vector<SimpleCallback>& actionList);
    void ShowHome();
    void ShowSkins();
    void ShowRanking();
    void ShowShop();

    /// The tab of a home page, or -1 for any other page.
    static int TabOf(const UIPage& page);

    /// The tab of the home page that is shown, or -1 while none is.
    static int DisplayedTab();

private:
    /// Runs `open` on the menu once the other home pages have gone. A page that leaves with an animation
    /// brings the menu back only when it has gone, so that two home pages never stay shown together.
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

/*
 * Keeps the tab bar and the home pages in step, whichever side a change starts from. A click goes
 * from the button to ShowPanel, which runs that tab's switch and then marks the tab; a page opened
 * or closed elsewhere comes in through UIController's events and only moves the mark. One number
 * is at once a page's tab, its slot in the list of switches and a button's position in TabButtons
 * and among its siblings, so those orders have to agree. Both slides of the bar share one tween
 * handle, and starting one ends the other.
 */
#include "screens/tabbar/tab_panel_manager.h"

#include "framework/audio/audio_controller.h"
#include "framework/language/persistent_font_manager.h"
#include "framework/tween/ui_tween_cases.h"
#include "monetisation/ads/ads_manager.h"
#include "platform/core/log.h"
#include "platform/ui/image.h"
#include "screens/menu/ui_main_menu.h"

namespace Corvane {
namespace {

void PlayButtonSound() {
    AudioController::PlaySound(AudioController::AudioClips().buttonSound);
}
constexpr Color UNSELECTED{0.5f, 0.5f, 0.5f, 0};

/// The pages of the tabs that are shown, the menu's excepted.
std::vector<UIPage*> OtherTabPagesShown(const UIPage* menu) {
    std::vector<UIPage*> shown;
    for (UIPage* page : UIController::Pages())
        if (page != menu && page->tab != UIPage::NO_TAB && page->IsPageDisplayed()) shown.push_back(page);
    return shown;
}

} // namespace

void BottomTab::WhenCreated() {
    if (Button* button = GetComponent<Button>()) button->onClick.Add(this, &BottomTab::OnTabClicked);
}

void BottomTab::Init() {
    // ButtonsSetup hands the manager over before it calls here, so the search through the parents
    // serves only a tab that has none yet.
    if (!tabPanelManager) {
        TabPanelManager* found = Object().GetComponentInParent<TabPanelManager>();
        if (!found) {
            Log::Error("TabPanelManager not found in the scene.");
            return;
        }
        tabPanelManager = *found;
    }
    tabPanelManager->AddTabContentPanelAndText(*TabContentPanel, *TabText);
}

void BottomTab::OnTabClicked() {
    const int index = GetTransform().SiblingIndex();
    Log::Info("Clicked tab index: {}", index);
    if (TabPanelManager* manager = tabPanelManager) {
        // A level is starting: the bar is on its way out, and a home page opened now would cover the level.
        if (manager->IsSlidingOut()) return;
        manager->ShowPanel(index, true);
    } else {
        Log::Error("TabPanelManager reference is missing.");
    }
}

void TabActionHandler::CreateActionsList(std::vector<SimpleCallback>& actionList) {
    mainMenuPage = UIController::GetPage<UIMainMenu>();
    actionList.clear();
    for (UIPage* page : UIController::Pages()) {
        if (page->tab == UIPage::NO_TAB) continue;
        // The list grows to fit the highest tab and leaves empty slots between: pages with tabs 0
        // and 2 give three slots, and ShowPanel turns slot 1 away. Of two pages with the same tab,
        // the later one keeps the slot.
        if (page->tab >= int(actionList.size())) actionList.resize(size_t(page->tab) + 1);
        actionList[size_t(page->tab)] = page == mainMenuPage.Get()
                                            ? SimpleCallback([this] { ShowHome(); })
                                            : SimpleCallback([this, target = Ref<UIPage>(*page)] {
                                                  if (target) ShowTab(*target);
                                              });
    }
}

int TabActionHandler::HomeTab() const {
    return mainMenuPage ? mainMenuPage->tab : UIPage::NO_TAB;
}

int TabActionHandler::DisplayedTab() {
    return UIController::DisplayedTab();
}

void TabActionHandler::FromMenu(std::function<void(UIMainMenu&)> open) {
    // This may run at once or only after a page's closing animation, so it holds the menu by Ref
    // and checks that it is displayed at the moment it runs.
    const auto onMenu = [menu = mainMenuPage, open = std::move(open)] {
        if (menu && menu->IsPageDisplayed()) open(*menu);
    };
    const std::vector<UIPage*> leaving = OtherTabPagesShown(mainMenuPage.Get());
    if (leaving.empty()) {
        if (mainMenuPage) UIController::ShowPage(*mainMenuPage);
        return onMenu();
    }
    // Each brings the menu back as it closes; the last one to go hands over to `open`.
    for (size_t i = 0; i + 1 < leaving.size(); ++i) UIController::HidePage(*leaving[i]);
    UIController::HidePage(*leaving.back(), onMenu);
}

void TabActionHandler::ShowHome() {
    if (!mainMenuPage) return;
    // Read before anything is hidden, since a closing page can bring the menu back and the sound
    // plays only on a real change to Home.
    const bool wasShown = mainMenuPage->IsPageDisplayed();
    for (UIPage* page : OtherTabPagesShown(mainMenuPage.Get())) UIController::HidePage(*page);
    UIController::ShowPage(*mainMenuPage);
    if (!wasShown) PlayButtonSound();
}

void TabActionHandler::ShowTab(UIPage& page) {
    if (page.IsPageDisplayed()) return;
    FromMenu([target = Ref<UIPage>(page)](UIMainMenu& menu) {
        if (target) menu.OpenFromMenu(*target);
    });
}

void TabPanelManager::WhenStarted() {
    Init();
}

void TabPanelManager::Init() {
    // Init is public and also runs from WhenStarted; a second pass would register the tabs and the
    // event handlers twice.
    if (isInitialised) return;
    isInitialised = true;
    defaultYPosition = GetRectTransform().AnchoredPosition().y;
    ButtonsSetup();
    actions.CreateActionsList(actionList);
    UIController::PageOpened().Add(this, [this](UIPage& page, const std::type_info&) { OnPageOpened(page); });
    UIController::PageClosed().Add(this, [this](UIPage& page, const std::type_info&) { OnPageClosed(page); });
    // Comes last, as it needs the filled list of switches to accept the index and the registered
    // labels to mark. The menu's switch is not run.
    ShowPanel(actions.HomeTab(), false);
}

void TabPanelManager::WhenDestroyed() {
    // The handlers capture this object, so they must not outlive it.
    UIController::PageOpened().Remove(this);
    UIController::PageClosed().Remove(this);
}

void TabPanelManager::OnPageClosed(UIPage& page) {
    if (page.tab == UIPage::NO_TAB) return;
    // Asks what is on screen now instead of using the page that closed: when the menu comes back,
    // the mark moves to Home. With nothing shown, the mark stays where it is.
    const int shown = TabActionHandler::DisplayedTab();
    if (shown >= 0 && shown != selectedIndex) ShowPanel(shown, false);
}

void TabPanelManager::OnPageOpened(UIPage& page) {
    const int tab = page.tab;
    if (tab != UIPage::NO_TAB && tab < int(actionList.size()) && tab != selectedIndex) ShowPanel(tab, false);
}

void TabPanelManager::ButtonsSetup() {
    for (const Ref<Button>& button : TabButtons) {
        if (!button) continue;
        auto* tab = button->GetComponent<BottomTab>();
        if (!tab) continue;
        if (!tab->tabPanelManager) tab->tabPanelManager = *this;
        tab->Init();
    }
}

void TabPanelManager::AddTabContentPanelAndText(RectTransform& contentPanel, RectTransform& text) {
    TabContentPanels.emplace_back(contentPanel);
    TabTexts.emplace_back(text);
}

void TabPanelManager::ShowPanel(int index, bool takeAction) {
    if (index < 0 || index >= int(actionList.size()) || !actionList[size_t(index)]) {
        Log::Warning("Invalid tab index: {}", index);
        return;
    }
    // The switch runs first and may open pages at once, whose events call back into this method
    // with `takeAction` false. The mark set afterwards is the requested tab's, even if the menu
    // was marked on the way.
    if (takeAction) actionList[size_t(index)]();
    selectedIndex = index;
    UpdateTabButtons(index);
    UpdateTabContentPanels(index);
}

void TabPanelManager::UpdateTabButtons(int selectedIndex) {
    for (size_t i = 0; i < TabButtons.size(); ++i) {
        Button* button = TabButtons[i];
        Image* image = button ? button->GetComponent<Image>() : nullptr;
        if (!image) continue;
        const bool isSelected = int(i) == selectedIndex;
        image->color = isSelected ? Color::White() : UNSELECTED;
        image->sprite = isSelected ? SelectedBackground : nullptr;
    }
}

void TabPanelManager::UpdateTabContentPanels(int index) {
    auto* fonts = Pellio::Language::PersistentFontManager::Instance();
    for (size_t i = 0; i < TabTexts.size(); ++i) {
        RectTransform* text = TabTexts[i];
        if (!text) continue;
        const bool isSelected = int(i) == index;
        text->Object().SetActive(isSelected);
        if (isSelected && fonts) fonts->RegisterAndApplyFontToUI(&text->Object());
    }
    for (size_t i = 0; i < TabContentPanels.size(); ++i)
        if (RectTransform* panel = TabContentPanels[i])
            panel->SetLocalScale(int(i) == index ? SelectedPanelScale : 1);
}

void TabPanelManager::DisableTabPanel() {
    if (!Object().ActiveSelf()) return;
    RectTransform& rect = GetRectTransform();
    KillActive(slideCase);
    isSlidingOut = true;
    // The target is relative to where the bar is now. With a distance of 300, a bar resting at 0
    // goes to -300, and one caught at -120 on its way in goes to -420. EnableTabPanel sets the
    // start height afresh for an inactive bar, so the difference does not add up.
    const Vector2 from = rect.AnchoredPosition();
    slideCase =
        DOAnchoredPosition(Ref<Component>(rect), Vector2{from.x, from.y - slideDistance}, animationDuration)
            ->SetEasing(Ease::Type::CubicIn)
            ->OnComplete(this, [this] {
                isSlidingOut = false;
                Object().SetActive(false);
                Pellio::AdsManager::ShowBanner();
            });
}

void TabPanelManager::EnableTabPanel() {
    if (Object().ActiveSelf() && !isSlidingOut) return;
    // Back on the menu before the bar had gone: it turns round, and the banner never comes up.
    KillActive(slideCase);
    isSlidingOut = false;
    Pellio::AdsManager::HideBanner();
    RectTransform& rect = GetRectTransform();
    // Read before SetActive changes it. An inactive bar starts from `slideDistance` below its
    // resting height, while one caught on its way out carries on from where it is, without a jump.
    const bool wasShown = Object().ActiveSelf();
    Object().SetActive(true);
    if (!wasShown) rect.SetAnchoredPosition({rect.AnchoredPosition().x, defaultYPosition - slideDistance});
    slideCase = DOAnchoredPosition(Ref<Component>(rect), Vector2{rect.AnchoredPosition().x, defaultYPosition},
                                   animationDuration)
                    ->SetEasing(Ease::Type::CubicOut);
    ShowPanel(actions.HomeTab(), false);
}

} // namespace Corvane

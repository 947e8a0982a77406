#include "screens/tabbar/tab_panel_manager.h"

#include "framework/audio/audio_controller.h"
#include "framework/language/persistent_font_manager.h"
#include "framework/tween/ui_tween_cases.h"
#include "monetisation/ads/ads_manager.h"
#include "platform/core/log.h"
#include "platform/ui/image.h"
#include "screens/map/map_behavior.h"
#include "screens/menu/ui_main_menu.h"
#include "screens/ranking/ui_ranking.h"
#include "screens/skinstore/ui_skin_store.h"
#include "screens/store/ui_store.h"

namespace Corvane {
namespace {

using IAPStore::UIStore;
using Pellio::UIRanking;
using SkinStore::UISkinStore;

constexpr int HOME_TAB = TabActionHandler::HOME_TAB;

void PlayButtonSound() {
    AudioController::PlaySound(AudioController::AudioClips().buttonSound);
}
constexpr Color UNSELECTED{0.5f, 0.5f, 0.5f, 0};

} // namespace

void BottomTab::WhenCreated() {
    if (Button* button = GetComponent<Button>()) button->onClick.Add(this, &BottomTab::OnTabClicked);
}

void BottomTab::Init() {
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
    actionList = {[this] { ShowHome(); }, [this] { ShowSkins(); }, [this] { ShowRanking(); },
                  [this] { ShowShop(); }};
}

int TabActionHandler::TabOf(const UIPage& page) {
    if (dynamic_cast<const UIMainMenu*>(&page)) return HOME_TAB;
    if (dynamic_cast<const UISkinStore*>(&page)) return SKINS_TAB;
    if (dynamic_cast<const UIRanking*>(&page)) return RANKING_TAB;
    if (dynamic_cast<const UIStore*>(&page)) return SHOP_TAB;
    return -1;
}

int TabActionHandler::DisplayedTab() {
    if (UIController::IsDisplayed<UIMainMenu>()) return HOME_TAB;
    if (UIController::IsDisplayed<UISkinStore>()) return SKINS_TAB;
    if (UIController::IsDisplayed<UIRanking>()) return RANKING_TAB;
    if (UIController::IsDisplayed<UIStore>()) return SHOP_TAB;
    return -1;
}

void TabActionHandler::FromMenu(std::function<void(UIMainMenu&)> open) {
    const auto onMenu = [menu = mainMenuPage, open = std::move(open)] {
        if (menu && menu->IsPageDisplayed()) open(*menu);
    };
    if (UIController::IsDisplayed<UIRanking>()) UIController::HidePage<UIRanking>();
    // Each store's page brings the menu back as it closes, before this callback runs.
    if (UIController::IsDisplayed<UISkinStore>()) {
        UIController::HidePage<UISkinStore>(onMenu);
    } else if (UIController::IsDisplayed<UIStore>()) {
        UIController::HidePage<UIStore>(onMenu);
    } else {
        UIController::ShowPage<UIMainMenu>();
        onMenu();
    }
}

void TabActionHandler::ShowHome() {
    if (UIController::IsDisplayed<UIRanking>()) UIController::HidePage<UIRanking>();
    if (UIController::IsDisplayed<UIStore>()) UIController::HidePage<UIStore>();
    if (UIController::IsDisplayed<UISkinStore>()) UIController::HidePage<UISkinStore>();
    if (UIController::IsDisplayed<UIMainMenu>()) return;
    UIController::ShowPage<UIMainMenu>();
    PlayButtonSound();
}

void TabActionHandler::ShowSkins() {
    if (UIController::IsDisplayed<UISkinStore>()) return;
    // The menu's own button leaves it for the store and brings it back when the store closes.
    FromMenu([](UIMainMenu& menu) { menu.SkinsButton(); });
}

void TabActionHandler::ShowRanking() {
    if (UIController::IsDisplayed<UIRanking>()) return;
    const auto open = [] {
        if (UIController::IsDisplayed<UIMainMenu>()) UIController::HidePage<UIMainMenu>();
        UIController::ShowPage<UIRanking>();
        PlayButtonSound();
        Pellio::MapBehavior::DisableScroll();
    };
    // A store's page brings the menu back as it closes; the ranking page then takes the menu's place.
    if (UIController::IsDisplayed<UISkinStore>()) {
        UIController::HidePage<UISkinStore>(open);
    } else if (UIController::IsDisplayed<UIStore>()) {
        UIController::HidePage<UIStore>(open);
    } else {
        open();
    }
}

void TabActionHandler::ShowShop() {
    if (UIController::IsDisplayed<UIStore>()) return;
    FromMenu([](UIMainMenu& menu) { menu.IAPStoreButton(); });
}

void TabPanelManager::WhenStarted() {
    Init();
}

void TabPanelManager::Init() {
    if (isInitialised) return;
    isInitialised = true;
    defaultYPosition = GetRectTransform().AnchoredPosition().y;
    ButtonsSetup();
    actions.CreateActionsList(actionList);
    UIController::PageOpened().Add(this, [this](UIPage& page, const std::type_info&) { OnPageOpened(page); });
    UIController::PageClosed().Add(this, [this](UIPage& page, const std::type_info&) { OnPageClosed(page); });
    ShowPanel(HOME_TAB, false);
}

void TabPanelManager::WhenDestroyed() {
    UIController::PageOpened().Remove(this);
    UIController::PageClosed().Remove(this);
}

void TabPanelManager::OnPageClosed(UIPage& page) {
    if (TabActionHandler::TabOf(page) < 0) return;
    const int shown = TabActionHandler::DisplayedTab();
    if (shown >= 0 && shown != selectedIndex) ShowPanel(shown, false);
}

void TabPanelManager::OnPageOpened(UIPage& page) {
    const int tab = TabActionHandler::TabOf(page);
    if (tab >= 0 && tab < int(actionList.size()) && tab != selectedIndex) ShowPanel(tab, false);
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
    const bool wasShown = Object().ActiveSelf();
    Object().SetActive(true);
    if (!wasShown) rect.SetAnchoredPosition({rect.AnchoredPosition().x, defaultYPosition - slideDistance});
    slideCase = DOAnchoredPosition(Ref<Component>(rect), Vector2{rect.AnchoredPosition().x, defaultYPosition},
                                   animationDuration)
                    ->SetEasing(Ease::Type::CubicOut);
    ShowPanel(HOME_TAB, false);
}

} // namespace Corvane

/*
 * Takes a cross-promotion through a chain of gates, then picks an app and puts its popup up.
 * ShowPopup drives the whole path: the waits, the active apps, those not visited lately, the
 * choice by score, the display, and last the saved id and time that the next call reads. The apps
 * travel as pointers into the settings' list, so that list must not change while a call runs. The
 * popup instance is the one piece of changing state kept here, and the reports to UIController
 * follow it.
 */
#include "monetisation/promo/cross_promo_popup_handler.h"

#include "framework/language/persistent_font_manager.h"
#include "framework/ui/pages/ui_controller.h"
#include "monetisation/analytics/game_analytics_events.h"
#include "monetisation/promo/promo_preferences.h"
#include "platform/core/log.h"
#include "platform/scene/transform.h"
#include "screens/popups/dynamic_video_popup.h"

#include <algorithm>

namespace Pellio {
namespace {

// As much as a High priority adds, so a Low app of the current type ties with a High app of
// another type when neither has a special value.
constexpr int SAME_GAME_TYPE_SCORE = 4;

void ListHierarchy(const Transform& transform, int depth, std::string& out) {
    out += std::string(static_cast<size_t>(depth) * 2, ' ') + transform.Object().name + "\n";
    for (int i = 0; i < transform.ChildCount(); ++i) ListHierarchy(transform.Child(i), depth + 1, out);
}

} // namespace

CrossPromoPopupHandler::CrossPromoPopupHandler(const CrossPromotionAppsInfo& crossPromotionAppsInfo)
    : crossPromotionAppsInfo(crossPromotionAppsInfo), popupPrefab(crossPromotionAppsInfo.popUpPrefab) {}

bool CrossPromoPopupHandler::ShowPopup() {
    if (!CrossPromoPreferenceManager::HasFirstPromoBeenShown() && !ShouldShowFirstPromo()) {
        Log::Info("Not enough time/sessions for the first promo");
        return false;
    }
    if (!ShouldShowPopup()) {
        Log::Info("Not enough time has passed to show cross-promo popup");
        return false;
    }
    const std::vector<const AppInfoSO*> active = GetActiveApps();
    if (active.empty()) {
        Log::Warning("No active apps available for cross-promotion");
        return false;
    }
    // This can also rewrite the stored visits, because expired records are dropped on the way.
    const std::vector<const AppInfoSO*> candidates = CrossPromoPreferenceManager::FilterVisitedApps(active);
    // Choosing from an empty list would give null, and the result is dereferenced below, so both
    // empty checks must stay ahead of the choice.
    if (candidates.empty()) {
        Log::Warning("No apps available after filtering visited apps");
        return false;
    }
    const AppInfoSO* app = SelectAppForPromotion(candidates);
    DisplayPopup(*app);
    // Saved after the choice, because SelectAppForPromotion compares with the id of the popup
    // before. The time starts the interval that ShouldShowPopup measures.
    CrossPromoPreferenceManager::SaveLastShownAppId(app->id);
    CrossPromoPreferenceManager::SaveLastShownTime(DateTime::Now());
    return true;
}

bool CrossPromoPopupHandler::ShouldShowFirstPromo() const {
    const double hoursSinceInstall =
        (DateTime::Now() - PopupPreferenceManager::GetInstallTime()).TotalHours();
    const int sessions = PopupPreferenceManager::GetSessionCount();
    // Either condition is enough: with the default settings, 24 hours since the install or 3
    // sessions. Debug shortens the hours to minutes and leaves the session count as it is.
    const bool isMet = hoursSinceInstall >= InHours(crossPromotionAppsInfo.firstPopupDelayInHours) ||
                       sessions >= crossPromotionAppsInfo.firstPopupDelayInSessions;
    Log::Info("First promo conditions {}: Sessions {}/{}, Time since install: {:.1f} hours/{} hours",
              isMet ? "met" : "not met", sessions, crossPromotionAppsInfo.firstPopupDelayInSessions,
              hoursSinceInstall, crossPromotionAppsInfo.firstPopupDelayInHours);
    return isMet;
}

bool CrossPromoPopupHandler::ShouldShowPopup() const {
    const DateTime last = CrossPromoPreferenceManager::GetLastShownTime();
    // The default date stands for no popup yet, and also for a stored time that could not be read,
    // so a damaged value lets the popup through instead of blocking it.
    if (last == DateTime()) return true;
    const double interval = crossPromotionAppsInfo.timeIntervalInHours > 0
                                ? crossPromotionAppsInfo.timeIntervalInHours
                                : DEFAULT_TIME_INTERVAL_HOURS;
    // With no interval set, 6 hours must pass; in debug InHours(6) is 0.1, which is 6 minutes.
    return (DateTime::Now() - last).TotalHours() >= InHours(interval);
}

std::vector<const AppInfoSO*> CrossPromoPopupHandler::GetActiveApps() const {
    std::vector<const AppInfoSO*> active;
    for (const AppInfoSO& app : crossPromotionAppsInfo.appsInfo)
        if (app.isPromoActive) active.push_back(&app);
    return active;
}

const AppInfoSO*
CrossPromoPopupHandler::SelectAppForPromotion(const std::vector<const AppInfoSO*>& apps) const {
    // A single candidate is taken even if it was shown last, since there is no other to turn to.
    if (apps.size() == 1) return apps.front();
    const std::string lastShown = CrossPromoPreferenceManager::GetLastShownAppId();
    std::vector<const AppInfoSO*> others;
    std::copy_if(apps.begin(), apps.end(), std::back_inserter(others),
                 [&](const AppInfoSO* app) { return app->id != lastShown; });
    // When all candidates carry the last shown id, the full list is used, so that a non-empty
    // input still gives an app.
    return GetPrioritizedApp(others.empty() ? apps : others);
}

// Returns null for an empty list. A Medium app of the current game type scores 2 + 4 = 6 and beats
// a High app of another type with 4 + 0 = 4; a special value shifts either sum, downwards too.
const AppInfoSO* CrossPromoPopupHandler::GetPrioritizedApp(const std::vector<const AppInfoSO*>& apps) const {
    auto score = [&](const AppInfoSO* app) {
        return static_cast<int>(app->promotionPriority) +
               (app->gameType == crossPromotionAppsInfo.currentGameType ? SAME_GAME_TYPE_SCORE : 0) +
               app->specialPriorityValue;
    };
    const AppInfoSO* best = nullptr;
    for (const AppInfoSO* app : apps)
        if (!best || score(app) > score(best)) best = app; // the earliest wins a tie
    return best;
}

void CrossPromoPopupHandler::DisplayPopup(const AppInfoSO& app) {
    // Keeps the handler to one instance: an earlier popup is destroyed and reported closed before
    // the next is made.
    HidePopup();
    if (!popupPrefab) {
        Log::Error("The cross-promotion popup has no template.");
        return;
    }
    // Created inactive, so that ConfigurePopup can hand over the app before the popup is switched
    // on.
    GameObject& popup = popupPrefab.InstantiateInactive();
    // Set before the report below, so that IsOpened already answers true when UIController is told
    // of this window.
    popupInstance = popup;
    UIController::OnPopupWindowOpened(*this);
    ConfigurePopup(popup, app);
    popup.SetActive(true);
    if (auto* fonts = Language::PersistentFontManager::Instance()) fonts->RegisterAndApplyFontToUI(&popup);
}

void CrossPromoPopupHandler::ConfigurePopup(GameObject& popup, const AppInfoSO& app) {
    // The popup is still inactive at this point, so the search has to include inactive objects.
    auto* videoPopup = popup.GetComponentInChildren<DynamicVideoPopup>(Inactive::Include);
    if (!videoPopup) {
        std::string hierarchy;
        ListHierarchy(popup.GetTransform(), 0, hierarchy);
        Log::Error("No DynamicVideoPopup found in the popup template. Its objects:\n{}", hierarchy);
        return;
    }
    // The callback holds this handler by plain pointer, so the handler must outlive the popup.
    videoPopup->Initialize(&app, [this] { HidePopup(); });
    videoPopup->Object().SetActive(true);
    videoPopup->ShowPopup();
    GameAnalyticsEvents::LogPromoPopupDisplay(app.appName);
}

void CrossPromoPopupHandler::HidePopup() {
    if (!popupInstance) return;
    Destroy(*popupInstance);
    // Cleared before the report, so that IsOpened is false by then; a further call returns at the
    // check above.
    popupInstance = {};
    UIController::OnPopupWindowClosed(*this);
}

void CrossPromoPopupHandler::SaveAppVisited(const std::string& appName) {
    CrossPromoPreferenceManager::SaveAppVisit(
        appName, crossPromotionAppsInfo.playStoreVisitTimeIntervalInHours, crossPromotionAppsInfo.isDebug);
    GameAnalyticsEvents::LogPromoButtonClicked(appName);
}

} // namespace Pellio

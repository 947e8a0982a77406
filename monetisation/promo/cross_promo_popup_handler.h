#pragma once

// Decides whether the cross-promotion popup may show, chooses the app and shows it. It waits a while after
// the install (a time or a number of sessions), keeps an interval between two popups, never promotes the
// same app twice in a row while there is another, and hides an app whose store page was opened lately.

#include "framework/ui/pages/ui_page.h"
#include "monetisation/promo/app_info.h"
#include "platform/scene/game_object.h"

namespace Pellio {

/// A popup window while its popup is up, so that nothing else opens over it.
class CrossPromoPopupHandler final : public IPopupWindow {
public:
    static constexpr double DEFAULT_TIME_INTERVAL_HOURS = 6.0;

    /// The settings outlive the handler.
    explicit CrossPromoPopupHandler(const CrossPromotionAppsInfo& crossPromotionAppsInfo);

    /// False, with the reason in the log, when no popup shows.
    bool ShowPopup();
    bool ShouldShowFirstPromo() const;
    bool ShouldShowPopup() const;
    std::vector<const AppInfoSO*> GetActiveApps() const;
    const AppInfoSO* SelectAppForPromotion(const std::vector<const AppInfoSO*>& apps) const;
    const AppInfoSO* GetPrioritizedApp(const std::vector<const AppInfoSO*>& apps) const;
    void DisplayPopup(const AppInfoSO& app);
    void ConfigurePopup(GameObject& popup, const AppInfoSO& app);
    void HidePopup();
    void OnPopupClosed() { HidePopup(); }
    GameObject* GetPopupInstance() const { return popupInstance.Get(); }
    bool IsOpened() const override { return popupInstance != nullptr; }

    /// The player opened the app's store page: hide it for a while and tell analytics.
    void SaveAppVisited(const std::string& appName);

private:
    /// The settings' hours, or minutes in debug, as hours.
    double InHours(double amount) const { return crossPromotionAppsInfo.isDebug ? amount / 60 : amount; }

    const CrossPromotionAppsInfo& crossPromotionAppsInfo;
    Prefab popupPrefab;
    Ref<GameObject> popupInstance;
};

} // namespace Pellio

#pragma once

#include "monetisation/popups/shop_item_promo_handler.h"
#include "monetisation/promo/cross_promo_popup_handler.h"

#include <memory>
#include <optional>

namespace Pellio {

/// Shows at most one daily popup on the main menu: the cross-promotion when its rules allow, else a
/// shop promotion. One lives in the game scene; a second destroys itself.
///
/// Invariant: a check whose wait ends while a level is played, or while a full-screen ad is up, shows
/// nothing; the menu checks again at its next chance.
class PopUpManager final : public Component {
public:
    static constexpr float DELAY_IN_SECONDS = 0.5f;

    std::optional<PopupDatabaseSO> popupDatabaseSO;

    /// Null while none is created.
    static PopUpManager* Instance();

    const PopupDatabaseSO* PopupDatabase() const { return popupDatabaseSO ? &*popupDatabaseSO : nullptr; }

    /// After `delay` and half a second more, shows the first daily popup whose rules allow it.
    void CheckAndShowPopup(float delay);
    /// Shows nothing while any popup is open.
    void ShowPopup();
    /// Whether a popup of any kind is open: a daily one, the rating prompt, or one the player opened.
    static bool IsAnyPopupOpen();

    /// Null without settings for it.
    CrossPromoPopupHandler* GetCrossPromoPopupHandler() const { return crossPromoPopupHandler.get(); }
    ShopItemPromoHandler* GetShopItemPromoHandler() const { return shopItemPromoHandler.get(); }

    void WhenCreated() override;
    void WhenDestroyed() override;

private:
    Routine CheckAfter(float delay);

    std::unique_ptr<CrossPromoPopupHandler> crossPromoPopupHandler;
    std::unique_ptr<ShopItemPromoHandler> shopItemPromoHandler;
    RoutineHandle pendingCheck;
};

} // namespace Pellio

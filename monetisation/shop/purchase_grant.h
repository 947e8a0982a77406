#pragma once

// What each product gives, in one place for every route a purchase can come by: the store's page, the
// no-ads popup, a promotion popup or a restore. It credits at once; the pages only show it.

#include "monetisation/iap/product_key_type.h"

#include <string>

namespace Pellio {

/// Gives the player the contents of one bought product, as the note made when its payment was asked for
/// says they were sold. Coins and power-ups go to their records even while no level scene exists.
void GrantPurchase(ProductKeyType key, const std::string& saleNote = {});

/// Makes `GrantPurchase` the purchase manager's grant, and has the manager note what each payment buys.
void InstallPurchaseGrant();

} // namespace Pellio

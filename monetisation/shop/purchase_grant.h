#pragma once

// What each product gives, in one place for every route a purchase can come by: the store's page, the
// no-ads popup, a promotion popup or a restore. It credits at once; the pages only show it.

#include "monetisation/iap/product_key_type.h"

namespace Pellio {

/// Gives the player the contents of one bought product. Coins and power-ups go to their records even
/// while no level scene exists.
void GrantPurchase(ProductKeyType key);

/// Makes `GrantPurchase` the purchase manager's grant.
void InstallPurchaseGrant();

} // namespace Pellio

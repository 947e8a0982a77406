#pragma once

#include "monetisation/iap/iap_button.h"
#include "scenes/kit/kit.h"

namespace Scenes {

/// A raised buy button that reads the product's price, with a spinner until the store has it.
Pellio::IAPButton& PurchaseButton(const Component& parent, std::string name, const Place& place);

} // namespace Scenes

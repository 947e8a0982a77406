#pragma once

#include "platform/services/store_service.h"

#include <functional>

namespace Scenes {

/// The test store's sheet: it asks to buy or cancel one product, says plainly that nothing is charged,
/// and answers once. It speaks the device's language, as a phone store's own dialog does. Named
/// "Test purchase", with the buttons "Buy" and "Cancel".
void AskTestPurchase(const Platform::StoreProduct& product, std::function<void(bool buy)> answer);

} // namespace Scenes

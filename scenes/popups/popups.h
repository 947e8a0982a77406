#pragma once

#include "monetisation/popups/pop_up_manager.h"

namespace Scenes {

/// Registers the daily popups' templates under the names that data/promo_popups.json uses.
void RegisterPromotionTemplates();

/// The popup manager of the game scene, with the shipped popups. Registers the templates first.
Pellio::PopUpManager& DailyPopups();

} // namespace Scenes

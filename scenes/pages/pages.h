#pragma once

#include "framework/currency/currency_ui_panel_simple.h"
#include "scenes/kit/kit.h"

namespace Scenes {

/// The root of a page: it covers the main canvas and has a canvas and a raycaster of its own.
RectTransform& PageRoot(const Component& mainCanvas, std::string name);

/// The player's coins, named "Coins".
CurrencyUIPanelSimple& CoinCounter(const Component& parent, const Place& place);

/// The gear that opens the settings page, named "Settings".
void SettingsButton(const Component& parent, const Place& place);

void SettingsPage(const Component& mainCanvas);

} // namespace Scenes

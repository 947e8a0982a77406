#pragma once

#include "framework/currency/currency_ui_panel_simple.h"
#include "scenes/kit/kit.h"

namespace Scenes {

/// The root of a page: it covers the main canvas and has a canvas and a raycaster of its own.
RectTransform& PageRoot(const Component& mainCanvas, std::string name);

/// A page's content as one block: the height that a phone of 9:16 gives it, in the middle of a taller safe
/// area and fitted to a shorter one, so that a taller screen adds room around the content, not a band of
/// nothing inside it. Place things in it as on a phone of 9:16.
RectTransform& CentredContent(const Component& safe);

/// The colour of the sky backdrop's ground.
inline Color SkyColor() {
    return Color::Hex(0xBFE2FF);
}

/// An opaque sky with the page pattern over it, so that the level map behind a page neither shows through
/// nor takes its presses.
void SkyBackdrop(const Component& root);

/// The page's title on a ribbon at the top of its safe area.
void PageTitle(const Component& safe, const Words& title);

/// The player's coins, named "Coins"; on a home page a "+" ("Buy coins") beside them leads to the shop tab.
CurrencyUIPanelSimple& CoinCounter(const Component& parent, const Place& place, bool leadsToShop = false);

/// The gear that opens the settings page, named "Settings".
void SettingsButton(const Component& parent, const Place& place);

void SettingsPage(const Component& mainCanvas);

} // namespace Scenes

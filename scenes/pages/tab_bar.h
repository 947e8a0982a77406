#pragma once

#include "scenes/kit/kit.h"

namespace Corvane {
class TabPanelManager;
} // namespace Corvane

namespace Scenes {

/// The tabs, in their order along the bar. A page takes its tab where it is built.
enum Tab : int { HOME_TAB, SKINS_TAB, RANKING_TAB, SHOP_TAB };

/// In the main canvas's units, from the screen's foot.
constexpr float TAB_BAR_HEIGHT = 230;

/// The bar of tabs named "Tab bar" along the bottom of the home screen.
TabPanelManager& TabBar(const Component& mainCanvas);

/// Keeps the foot of its rectangle, which fills a page's safe area, on the top of the tab bar. The safe
/// area may leave the banner's strip free at the bottom, in screen pixels; the tab bar stands on the screen's
/// foot instead, in canvas units, since it takes the banner's place while it shows. Without this the gap
/// between the two would change with the screen's size.
class TabBarFoot final : public UIComponent {
public:
    void EachLateFrame() override;
};

/// A rectangle that fills the safe area down to the top of the tab bar, for what rests on the bar.
RectTransform& AboveTabBar(const Component& safe);

} // namespace Scenes

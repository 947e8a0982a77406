#pragma once

#include "scenes/kit/kit.h"

namespace Corvane {
class TabPanelManager;
} // namespace Corvane

namespace Scenes {

/// The bar of tabs named "Tab bar" along the bottom of the home screen.
TabPanelManager& TabBar(const Component& mainCanvas);

} // namespace Scenes

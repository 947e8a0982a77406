#pragma once

#include "platform/ui/rect_transform.h"

namespace Scenes {

/// The screen of the outside ad networks, over everything: a banner strip and one full-screen panel.
void BuildAdNetworkCanvas(Platform::RectTransform& root);

} // namespace Scenes

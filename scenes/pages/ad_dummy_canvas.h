#pragma once

#include "platform/ui/rect_transform.h"

namespace Scenes {

/// The canvas of the test ads, over everything: a banner strip and two full-screen panels.
void BuildAdDummyCanvas(Platform::RectTransform& root);

} // namespace Scenes

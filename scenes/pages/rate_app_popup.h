#pragma once

#include "platform/ui/rect_transform.h"

namespace Scenes {

/// The rating popup: a card over a dimmed screen with five stars, a rate button and a close button.
void BuildRateAppPopup(Platform::RectTransform& root);

} // namespace Scenes

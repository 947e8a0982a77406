#pragma once

#include "scenes/kit/kit.h"

namespace Scenes {

/// The ranking page, opened from the tab bar.
void RankingPage(const Component& mainCanvas);

} // namespace Scenes

#pragma once

#include "scenes/kit/kit.h"

namespace Scenes {

/// The store page, hidden, under the main canvas: today's bundle, the packs, the free offers and coins.
void StorePage(const Component& mainCanvas);

} // namespace Scenes

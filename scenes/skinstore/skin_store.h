#pragma once

// The skins that the game ships and the page that sells them.

#include "gameplay/buses/environment_behavior.h"
#include "scenes/kit/kit.h"
#include "screens/skinstore/skin_store_data.h"

#include <memory>

namespace Scenes {

/// The looks of the ground, the dock and the lane; the first is a new player's.
std::shared_ptr<Stavoro::EnvironmentSkinsDatabase> EnvironmentSkinsCatalogue();

/// The bus fleets; the first is a new player's.
std::shared_ptr<Stavoro::BusSkinsDatabase> BusSkinsCatalogue();

/// The store's tabs and products, one product for each skin above.
Corvane::SkinStore::SkinStoreDatabase SkinStoreCatalogue();

/// The store's page, hidden, under the main canvas.
void SkinStorePage(const Component& mainCanvas);

} // namespace Scenes

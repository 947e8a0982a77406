#pragma once

// The templates of what stands on the board and what it stands on: a passenger of each colour with its
// animations, the floor pieces, and the database that a level is built from.

#include "gameplay/board/tile_manager.h"
#include "gameplay/levels/level_database.h"
#include "platform/scene/animator.h"
#include "scenes/kit/palette.h"

namespace Scenes {

/// Idle, walk, the shuffle along the dock, sitting, and the three hand-holding poses.
std::shared_ptr<const AnimatorController> PassengerAnimator();

/// A passenger of that colour: the figure, its shadow and the box that a tap hits.
Prefab PassengerPrefab(LevelElement::Type type);

/// The board's floor and its rim, in the colours of an environment.
TileData BoardTiles(Color floor = Color::Hex(0xEDE8F5), Color border = Color::Hex(0xB9B0D0));

/// A puff where a passenger takes its seat.
Prefab PoofPrefab();

/// The levels of data/levels, the passengers of every colour, and the walls, spawners and effects that
/// `extraElements` and `effects` add.
LevelDatabase BoardDatabase(std::vector<LevelElement> extraElements, std::vector<Prefab> effects);

} // namespace Scenes

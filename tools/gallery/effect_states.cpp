// The special effects, the spawner and the wall on the board, in the states a player meets them.

#include "tests/player/board_player.h"
#include "tests/player/fixture_level.h"
#include "tools/gallery/gallery.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using Type = LevelElement::Type;

/// Every effect, a spawner in each of two directions and a wall.
LevelData EveryEffect() {
    LevelData level =
        Level({"R Rb5 G Gr B B", "RH RH RH Gi Bc Bo", "Y1 Y2 Yh Gh P P", "S O O # P S", "O O O # P Y"});
    level.spawnerData = {
        {.elementPosition = {0, 3},
         .direction = Direction::Back,
         .spawnQueue = {Type::Block_Red, Type::Block_Pink}},
        {.elementPosition = {5, 3},
         .direction = Direction::Forward,
         .spawnQueue = {Type::Block_Yellow, Type::Block_Yellow, Type::Block_Pink}},
    };
    return level;
}

/// A level past the last one that opens a power-up, where no guidance covers the board.
constexpr int DISPLAY_INDEX = 10;

void AtLoad(Player& player) {
    PlayFixtureLevel(EveryEffect(), DISPLAY_INDEX);
    player.Wait(1.5s);
}

/// Just after the first move: the ice shows its first crack and the bomb's counter pulses.
void FirstMove(Player& player) {
    AtLoad(player);
    TapPassenger(player, {0, 0});
    player.Wait(0.15s);
}

/// Two moves in: the ice has thawed to its last stage, beside the first crack of the move before.
void SecondMove(Player& player) {
    AtLoad(player);
    for (ElementPosition cell : {ElementPosition{0, 0}, ElementPosition{4, 0}}) {
        TapPassenger(player, cell);
        player.Wait(1.2s);
    }
}

/// Three moves in: the bomb has counted down three, the ice has melted and freed its passenger, and the
/// cloaks have flipped three times.
void InPlay(Player& player) {
    AtLoad(player);
    for (ElementPosition cell : {ElementPosition{0, 0}, ElementPosition{4, 0}, ElementPosition{2, 0}}) {
        TapPassenger(player, cell);
        player.Wait(1.2s);
    }
    player.Wait(0.5s);
}

/// A double rope, a hidden passenger and a spawner facing left, each beside a passenger of the exit row.
LevelData RopeRevealAndRelease() {
    LevelData level = Level({"R R R B S", "G Y2 Gh B B", "G G Y Y Y"},
                            {Type::Block_Red, Type::Block_Blue, Type::Block_Green, Type::Block_Green,
                             Type::Block_Yellow, Type::Block_Yellow});
    level.spawnerData = {
        {.elementPosition = {4, 0},
         .direction = Direction::Left,
         .spawnQueue = {Type::Block_Yellow, Type::Block_Yellow, Type::Block_Green, Type::Block_Green}}};
    return level;
}

/// Three taps in the exit row, each freeing a neighbour: the double rope has lost a length, the hidden
/// passenger's mark is fading over its smoke, and the spawner is popping its next passenger into the
/// freed cell.
void RopeShortenedRevealAndRelease(Player& player) {
    PlayFixtureLevel(RopeRevealAndRelease(), DISPLAY_INDEX);
    player.Wait(1.5s);
    TapPassenger(player, {1, 0});
    player.Wait(0.6s);
    // In quick succession, so that the mark's fade and the new passenger's pop are both under way.
    TapPassenger(player, {2, 0});
    player.Wait(0.1s);
    TapPassenger(player, {3, 0});
    player.Wait(0.22s);
}

/// The moment the bomb goes off.
void Blast(Player& player) {
    AtLoad(player);
    for (ElementPosition cell :
         {ElementPosition{0, 0}, ElementPosition{4, 0}, ElementPosition{2, 0}, ElementPosition{5, 0}}) {
        TapPassenger(player, cell);
        player.Wait(1.2s);
    }
    TapPassenger(player, {5, 1});
    player.Wait(0.15s);
}

} // namespace

std::vector<GalleryState> EffectGalleryStates() {
    return {
        {"effects_at_load", AtLoad},
        {"effects_first_move", FirstMove},
        {"effects_second_move", SecondMove},
        {"effects_in_play", InPlay},
        {"effects_rope_reveal_release", RopeShortenedRevealAndRelease},
        {"effects_bomb_blast", Blast},
    };
}

} // namespace Testing

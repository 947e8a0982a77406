// The special effects, the spawner and the wall on the board, in the states a player meets them.

#include "tests/player/fixture_level.h"
#include "tools/gallery/gallery.h"

namespace Testing {
namespace {

using Type = LevelElement::Type;

/// Every effect, a spawner in each of two directions and a wall.
LevelData EveryEffect() {
    LevelData level =
        Level({"R Rb G Gr B B", "RH RH RH Gi Bc Bo", "Y1 Y2 Yh Gh P P", "S O O # P S", "O O O # P Y"});
    level.spawnerData = {
        {.elementPosition = {0, 3},
         .direction = Direction::Back,
         .spawnQueue = {Type::Block_Red, Type::Block_Pink}},
        {.elementPosition = {5, 3},
         .direction = Direction::Forward,
         .spawnQueue = {Type::Block_Yellow, Type::Block_Yellow, Type::Block_Pink}},
    };
    for (ElementData& element : level.elementsData)
        if (element.specialEffectType == SpecialEffectType::Bomb) element.bombCountDown = 5;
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
    TapCellOf(player, {0, 0});
    player.Wait(0.15s);
}

/// Three moves in: the bomb counts, the ice has cracked, the R2 rope is shorter, one hidden passenger is
/// uncovering, the cloaks have flipped, and the spawner has released into the freed cell.
void InPlay(Player& player) {
    AtLoad(player);
    for (ElementPosition cell : {ElementPosition{0, 0}, ElementPosition{4, 0}, ElementPosition{2, 0}}) {
        TapCellOf(player, cell);
        player.Wait(1.2s);
    }
    player.Wait(0.5s);
}

/// The moment the bomb goes off.
void Blast(Player& player) {
    AtLoad(player);
    for (ElementPosition cell :
         {ElementPosition{0, 0}, ElementPosition{4, 0}, ElementPosition{2, 0}, ElementPosition{5, 0}}) {
        TapCellOf(player, cell);
        player.Wait(1.2s);
    }
    TapCellOf(player, {5, 1});
    player.Wait(0.15s);
}

} // namespace

std::vector<GalleryState> EffectGalleryStates() {
    return {
        {"effects_at_load", AtLoad},
        {"effects_first_move", FirstMove},
        {"effects_in_play", InPlay},
        {"effects_bomb_blast", Blast},
    };
}

} // namespace Testing

#pragma once

// A level as its file under data/levels/ describes it.

#include "gameplay/levels/element_position.h"
#include "gameplay/levels/level_element.h"
#include "platform/core/json_reader.h"

#include <vector>

namespace Corvane::Stavoro {

constexpr int SEATS_PER_BUS = 3;

/// The one rule of its own that a passenger may carry.
enum class SpecialEffectType { None, Hidden, Reserved, RopeR1, RopeR2, Ice, Bomb, Cloak, HandShake };
ENUM_NAMES(SpecialEffectType, None, Hidden, Reserved, RopeR1, RopeR2, Ice, Bomb, Cloak, HandShake);

/// One element that a level places.
struct ElementData {
    static constexpr int DEFAULT_BOMB_COUNT_DOWN = 2;

    LevelElement::Type elementType = LevelElement::Type::Empty;
    ElementPosition elementPosition;
    SpecialEffectType specialEffectType = SpecialEffectType::None;
    int bombCountDown = DEFAULT_BOMB_COUNT_DOWN;
    bool cloakDown = false;        ///< How a `Cloak` starts.
    int handShakeUniqueNumber = 0; ///< Shared by the passengers of one `HandShake` group.
    int temp = 0;                  ///< For authoring tools; the game does not read it.

    template <class Visitor>
    void Fields(Visitor& field) {
        field("elementType", elementType);
        field("elementPosition", elementPosition);
        field("specialEffectType", specialEffectType);
        field("bombCountDown", bombCountDown);
        field("cloakDown", cloakDown);
        field("handShakeUniqueNumber", handShakeUniqueNumber);
        field("temp", temp);
    }
};

/// The settings of the `Spawner` element that stands on the same cell.
struct SpawnerData {
    ElementPosition elementPosition;
    Direction direction = Direction::Forward;
    std::vector<LevelElement::Type> spawnQueue; ///< Released last first.

    /// Where it puts its passengers.
    ElementPosition FrontCell() const { return elementPosition + ElementPosition::GetOffset(direction); }

    template <class Visitor>
    void Fields(Visitor& field) {
        field("elementPosition", elementPosition);
        field("direction", direction);
        field("spawnQueue", spawnQueue);
    }
};

enum class ReserveCountEnum { One = 1, Two, Three };
ENUM_NAMES(ReserveCountEnum, One, Two, Three);

/// Keeps seats of one bus for `Reserved` passengers.
struct ReservedBusData {
    int busIndex = 0; ///< Into the level's bus queue.
    ReserveCountEnum reserveCount = ReserveCountEnum::One;

    template <class Visitor>
    void Fields(Visitor& field) {
        field("busIndex", busIndex);
        field("reserveCount", reserveCount);
    }
};

/// The tutorial points at the passenger who starts on this cell until it is tapped.
struct TutorialStep {
    ElementPosition elementPosition;

    template <class Visitor>
    void Fields(Visitor& field) {
        field("elementPosition", elementPosition);
    }
};

/// A line of advice shown over the board.
struct TutorialDescription {
    std::string descriptionKey; ///< Into the string table; empty for no advice.
    Vector3 canvasWorldPosition;

    template <class Visitor>
    void Fields(Visitor& field) {
        field("descriptionKey", descriptionKey);
        field("canvasWorldPosition", canvasWorldPosition);
    }
};

struct LevelData {
    using SpecialEffectType = Stavoro::SpecialEffectType;

    static constexpr float BLOCK_Z_OFFSET = 3;
    static constexpr float BLOCK_PICK_Z_OFFSET = 1;
    static constexpr float BLOCK_OVERLAY_Z_OFFSET = -0.1f;

    /// Placed in this order, which is also the order in which they hear of every change of the board.
    std::vector<ElementData> elementsData;
    std::vector<SpawnerData> spawnerData;
    std::vector<TutorialStep> tutorialSteps;
    TutorialDescription tutorialDescription;
    std::vector<LevelElement::Type> busSpawnQueue; ///< The buses' colours, in order of arrival.
    std::vector<ReservedBusData> reservedBusData;
    int width = 0;
    int height = 0;
    int coinsReward = 20;
    int slotsCount = 5;          ///< 0, or more than the dock has, stands for the dock's default.
    bool useInRandomizer = true; ///< May be drawn once the player is past the last level.
    std::string note;            ///< The designer's; the game does not read it.

    /// Whether it is a passenger of one of the named colours.
    static constexpr bool IsBlock(LevelElement::Type type) {
        return type >= LevelElement::Type::Block_Red && type <= LevelElement::Type::Block_Orange;
    }

    /// The settings of a spawner on that cell; null for any other element.
    const SpawnerData* GetExtraData(ElementPosition objectPosition, const LevelElement& levelElement) const;

    /// How many seats the bus at that place in the queue keeps. The first entry that names it holds.
    int GetReservedSeats(int busIndex) const;

    /// Of what stands on the board at the start. Crates are hidden passengers.
    int GetBlocksAmount() const;
    int GetSpawnersAmount() const;
    int GetCratesAmount() const;

    template <class Visitor>
    void Fields(Visitor& field) {
        field("elementsData", elementsData);
        field("spawnerData", spawnerData);
        field("tutorialSteps", tutorialSteps);
        field("tutorialDescription", tutorialDescription);
        field("busSpawnQueue", busSpawnQueue);
        field("reservedBusData", reservedBusData);
        field("width", width);
        field("height", height);
        field("coinsReward", coinsReward, AtLeast(0));
        field("slotsCount", slotsCount, AtLeast(0));
        field("useInRandomizer", useInRandomizer);
        field("note", note);
    }
};

} // namespace Corvane::Stavoro

#pragma once

// The ground around the board, with the dock and the bus lane's fixed points, and the bookkeeping of
// bus mode: a pool of buses for each colour of the selected bus skin, the level's queue with its reserved
// buses, and which bus waits and which boards. There is one environment at a time, so that is static.
//
// Invariant: the lane holds at most one boarding bus and one waiting bus, besides a bus on its exit drive
// and one that waits at the spawn point for a place to free.

#include "framework/pools/pool.h"
#include "framework/skins/skins_database.h"
#include "framework/tween/tween_case.h"
#include "gameplay/board/tile_manager.h"
#include "gameplay/levels/level_data.h"

#include <map>
#include <memory>
#include <span>
#include <vector>

namespace Corvane::Stavoro {

class BusBehavior;
class DockBehavior;

/// The buses of one look: a template for each colour, each colour at most once.
struct BusSkinData final : AbstractSkinData {
    struct BusPrefab {
        LevelElement::Type type = LevelElement::Type::Empty;
        Prefab prefab; ///< Carries a `BusBehavior`.
    };

    std::string previewSprite;
    std::vector<BusPrefab> busData;
};
using BusSkinsDatabase = GenericSkinsDatabase<BusSkinData>;

/// The look of the ground, the dock and the lane.
struct EnvironmentSkinData final : AbstractSkinData {
    std::string previewSprite;
    Prefab environmentPrefab; ///< Carries an `EnvironmentBehavior`.
    TileData tileData;
};
using EnvironmentSkinsDatabase = GenericSkinsDatabase<EnvironmentSkinData>;

class EnvironmentBehavior final : public Component {
public:
    /// The second bus of a level follows the first after this long.
    static constexpr float SECOND_BUS_DELAY = 0.9f;

    Ref<DockBehavior> dock;
    Ref<Transform> busSpawnPos;
    Ref<Transform> busWaitPos;
    Ref<Transform> busCollectPos;
    Ref<Transform> busExitPos;

    /// The stop that the camera framing measures from.
    Ref<Transform> stavoroPos;

    DockBehavior* Dock() const { return dock; }

    /// World positions of the lane's points, of the environment now in the scene.
    static Vector3 BusSpawnPos();
    static Vector3 BusWaitPos();
    static Vector3 BusCollectPos();
    static Vector3 BusExitPos();

    /// The environment most recently created; null when there is none.
    static EnvironmentBehavior* Instance();

    /// Builds the pools from the selected bus skin, once, and follows later bus skin changes.
    static void InitEnvironment();

    static std::map<LevelElement::Type, std::unique_ptr<PoolGeneric<BusBehavior>>>
    PopulateBusTypePoolDictionary(const BusSkinData& skin);

    /// A level's queue; the index starts over.
    static void SetBusQueue(std::span<const LevelElement::Type> busQueue,
                            std::span<const ReservedBusData> reserveBusData);

    /// In bus mode: the first bus now, the second a little later.
    static void StartSpawningBusses();
    static void SpawnNextBusFromQueue();

    static BusBehavior* WaitingBus();
    static BusBehavior* CollectingBus();
    static bool IsCollectingPlaceAvailable() { return CollectingBus() == nullptr; }
    static bool IsWaitingPlaceAvailable() { return WaitingBus() == nullptr; }

    static void AssignWaitingBus(BusBehavior& bus);
    static void AssignCollectingBus(BusBehavior& bus);
    static void RemoveCollectingBus();

    /// Frees the waiting place and spawns the next bus of the queue, if any is left.
    static void RemoveWaitingBus();

    /// Takes every bus off the lane and cancels a pending spawn; when a level is unloaded.
    static void UnloadSpawnedBusses();

    /// Rebuilds the buses in the new look. With no level on the board there is nothing to respawn.
    static void OnSkinSelected(ISkinData* skin);

    static int CurrentBusIndex();
    static std::span<const LevelElement::Type> BusTypeQueue();

    void WhenCreated() override;
    void WhenDestroyed() override;
};

} // namespace Corvane::Stavoro

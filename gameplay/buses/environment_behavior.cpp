#include "gameplay/buses/environment_behavior.h"

#include "framework/skins/skins_controller.h"
#include "framework/tween/tween.h"
#include "gameplay/board/level_controller.h"
#include "gameplay/buses/bus_behavior.h"
#include "gameplay/flow/game_controller.h"
#include "platform/core/launch.h"
#include "platform/core/log.h"

namespace Corvane::Stavoro {
namespace {

using BusPools = std::map<LevelElement::Type, std::unique_ptr<PoolGeneric<BusBehavior>>>;

/// One environment at a time; the bus lane's bookkeeping lasts for the launch.
struct EnvironmentState {
    Ref<EnvironmentBehavior> instance;
    BusPools busTypesPoolsDictionary;
    std::vector<LevelElement::Type> busTypeQueue;
    std::vector<ReservedBusData> reservedBusData;
    int currentBusIndex = 0;
    Ref<BusBehavior> waitingBus;
    Ref<BusBehavior> collectingBus;

    /// Every bus taken from a pool for this level, so that unloading can take their passengers off too.
    std::vector<Ref<BusBehavior>> spawnedBuses;
    TweenHandle secondBusSpawnCase;
    ListenerId skinSubscription = ListenerId::None;

    ~EnvironmentState() {
        for (auto& [type, pool] : busTypesPoolsDictionary) PoolManager::DestroyPool(pool.get());
    }
};

EnvironmentState& State() {
    return Launch::State<EnvironmentState>();
}

bool BusMode() {
    return GameController::Data().activateVehicles;
}

Vector3 PositionOf(Ref<Transform> EnvironmentBehavior::*point) {
    const EnvironmentBehavior* environment = State().instance;
    return environment && (environment->*point) ? (environment->*point)->Position() : Vector3();
}

void DestroyPools() {
    for (auto& [type, pool] : State().busTypesPoolsDictionary) PoolManager::DestroyPool(pool.get());
}

void SpawnNowAndSoon() {
    EnvironmentBehavior::SpawnNextBusFromQueue();
    EnvironmentState& state = State();
    if (state.secondBusSpawnCase) state.secondBusSpawnCase->Kill();
    // No owner: the bus queue is static, and unloading the buses kills the handle.
    state.secondBusSpawnCase = Tween::DelayedCall(EnvironmentBehavior::SECOND_BUS_DELAY,
                                                  [] { EnvironmentBehavior::SpawnNextBusFromQueue(); });
}

} // namespace

Vector3 EnvironmentBehavior::BusSpawnPos() {
    return PositionOf(&EnvironmentBehavior::busSpawnPos);
}

Vector3 EnvironmentBehavior::BusWaitPos() {
    return PositionOf(&EnvironmentBehavior::busWaitPos);
}

Vector3 EnvironmentBehavior::BusCollectPos() {
    return PositionOf(&EnvironmentBehavior::busCollectPos);
}

Vector3 EnvironmentBehavior::BusExitPos() {
    return PositionOf(&EnvironmentBehavior::busExitPos);
}

EnvironmentBehavior* EnvironmentBehavior::Instance() {
    return State().instance;
}

void EnvironmentBehavior::WhenCreated() {
    State().instance = this;
}

void EnvironmentBehavior::WhenDestroyed() {
    if (State().instance.Get() == this) State().instance = nullptr;
}

void EnvironmentBehavior::InitEnvironment() {
    // The pools are built in either mode, since the mode is read as each bus is asked for; they make no
    // bus until then.
    EnvironmentState& state = State();
    // The pools outlive a change of environment: the buses of a level in play keep driving.
    if (!state.busTypesPoolsDictionary.empty()) return;
    SkinsController* skins = SkinsController::Instance();
    const BusSkinData* skin = skins ? skins->GetSelectedSkin<BusSkinsDatabase>() : nullptr;
    if (!skin) {
        Log::Error("There is no bus skin to build the buses from.");
        return;
    }
    state.busTypesPoolsDictionary = PopulateBusTypePoolDictionary(*skin);
    if (state.skinSubscription == ListenerId::None)
        state.skinSubscription =
            SkinsController::SkinSelected().Add([](ISkinData* selected) { OnSkinSelected(selected); });
}

BusPools EnvironmentBehavior::PopulateBusTypePoolDictionary(const BusSkinData& skin) {
    BusPools pools;
    for (const BusSkinData::BusPrefab& entry : skin.busData)
        pools[entry.type] = std::make_unique<PoolGeneric<BusBehavior>>(entry.prefab, entry.prefab.Name());
    return pools;
}

void EnvironmentBehavior::SetBusQueue(std::span<const LevelElement::Type> busQueue,
                                      std::span<const ReservedBusData> reserveBusData) {
    EnvironmentState& state = State();
    state.busTypeQueue.assign(busQueue.begin(), busQueue.end());
    state.reservedBusData.assign(reserveBusData.begin(), reserveBusData.end());
    state.currentBusIndex = 0;
}

void EnvironmentBehavior::StartSpawningBusses() {
    if (BusMode()) SpawnNowAndSoon();
}

void EnvironmentBehavior::SpawnNextBusFromQueue() {
    EnvironmentState& state = State();
    if (!BusMode() || state.currentBusIndex >= static_cast<int>(state.busTypeQueue.size())) return;
    const int index = state.currentBusIndex++;
    const LevelElement::Type type = state.busTypeQueue[static_cast<size_t>(index)];
    const auto pool = state.busTypesPoolsDictionary.find(type);
    if (pool == state.busTypesPoolsDictionary.end()) {
        Log::Error("The bus skin has no bus of the colour {0}.", EnumName(type));
        return;
    }
    BusBehavior* bus = pool->second->GetPooledComponent();
    if (!bus) return;
    std::erase_if(state.spawnedBuses, [](const Ref<BusBehavior>& spawned) {
        return !spawned || !spawned->Object().ActiveSelf();
    });
    state.spawnedBuses.emplace_back(bus);
    bus->SetType(type);
    const auto reserved = std::ranges::find(state.reservedBusData, index, &ReservedBusData::busIndex);
    if (reserved != state.reservedBusData.end())
        bus->SetReservedBus(static_cast<int>(reserved->reserveCount));
}

BusBehavior* EnvironmentBehavior::WaitingBus() {
    return State().waitingBus;
}

BusBehavior* EnvironmentBehavior::CollectingBus() {
    return State().collectingBus;
}

void EnvironmentBehavior::AssignWaitingBus(BusBehavior& bus) {
    State().waitingBus = bus;
}

void EnvironmentBehavior::AssignCollectingBus(BusBehavior& bus) {
    State().collectingBus = bus;
}

void EnvironmentBehavior::RemoveCollectingBus() {
    State().collectingBus = nullptr;
}

void EnvironmentBehavior::RemoveWaitingBus() {
    EnvironmentState& state = State();
    state.waitingBus = nullptr;
    if (state.currentBusIndex < static_cast<int>(state.busTypeQueue.size())) SpawnNextBusFromQueue();
}

void EnvironmentBehavior::UnloadSpawnedBusses() {
    // Done whatever the mode, so that a mode switched between levels leaves no bus behind.
    EnvironmentState& state = State();
    if (BusBehavior* bus = std::exchange(state.waitingBus, nullptr)) bus->Clear();
    if (BusBehavior* bus = std::exchange(state.collectingBus, nullptr)) bus->Clear();
    // A bus at the spawn point or on its exit drive is destroyed with its pool; its seated passengers
    // belong to the board's pools and go back there first.
    for (BusBehavior* bus : state.spawnedBuses)
        if (bus && bus->Object().ActiveSelf()) bus->Clear();
    state.spawnedBuses.clear();
    DestroyPools();
    if (state.secondBusSpawnCase) state.secondBusSpawnCase->Kill();
    state.secondBusSpawnCase = nullptr;
}

void EnvironmentBehavior::OnSkinSelected(ISkinData* skin) {
    const auto* busSkin = dynamic_cast<const BusSkinData*>(skin);
    if (!busSkin) return;
    UnloadSpawnedBusses();
    EnvironmentState& state = State();
    state.busTypesPoolsDictionary = PopulateBusTypePoolDictionary(*busSkin);

    // With no level on the board there is no queue to drive: the new buses come with the next level.
    const LevelData* level = LevelController::IsStageLoaded() ? LevelController::LoadedStageData() : nullptr;
    if (!level) return;
    state.busTypeQueue = level->busSpawnQueue;
    StartSpawningBusses();
}

int EnvironmentBehavior::CurrentBusIndex() {
    return State().currentBusIndex;
}

std::span<const LevelElement::Type> EnvironmentBehavior::BusTypeQueue() {
    return State().busTypeQueue;
}

} // namespace Corvane::Stavoro

#include "gameplay/spawners/spawner_element_behavior.h"

#include "gameplay/board/level_controller.h"

#include <algorithm>

namespace Corvane::Stavoro {
namespace {

/// The model faces +X at rest; each direction turns it a quarter further.
float YawOf(Direction direction) {
    return static_cast<float>(static_cast<int>(direction)) * 90 + 90;
}

} // namespace

void SpawnerElementBehavior::Initialise(const LevelElement& element, ElementPosition position) {
    LevelElementBehavior::Initialise(element, position);
    juicyBounce.Init(GetTransform());
}

void SpawnerElementBehavior::SetExtraData(const SpawnerData& extraData) {
    direction = extraData.direction;
    // The model is only turned: it is centred on its cell, so it faces every way from where it stands.
    if (Transform* graphics = graphicsTransform) graphics->SetLocalEulerAngles({0, YawOf(direction), 0});
    if (Text* text = amountText; text && direction == Direction::Back) {
        Transform& transform = text->GetTransform();
        const Vector3 at = transform.LocalPosition();
        transform.SetLocalPosition({at.x, at.y, BACK_TEXT_DEPTH});
    }
    spawnerOffset = elementPosition + ElementPosition::GetOffset(direction);
    spawnQueue = extraData.spawnQueue;
    UpdateAmount();
}

void SpawnerElementBehavior::OnMapUpdated(bool /*skipSpecialEffectUpdates*/) {
    // Earlier checks stay pending: each tests the board afresh when it runs. All of them run on this
    // object, so they end when the level sends it back to its pool.
    delayTweenCase = CallAfter(RELEASE_DELAY, [this] { TryToSpawnElement(); });
}

void SpawnerElementBehavior::Unload() {
    delayTweenCase.Stop();
    StopAllRoutines();
    juicyBounce.Clear();
}

void SpawnerElementBehavior::TryToSpawnElement() {
    if (spawnQueue.empty() || IsSpawnSlotOccupied()) return;
    const LevelElement::Type type = spawnQueue.back();
    spawnQueue.pop_back();
    LevelElementBehavior* spawned = LevelController::SpawnLevelObject(type, spawnerOffset, false, true);
    if (spawned) spawned->PlaySpawnAnimation(0);
    UpdateAmount();
    juicyBounce.Bounce();
}

void SpawnerElementBehavior::ReturnToSpawner() {
    const LevelElementBehavior* standing = LevelController::GetLevelElement(spawnerOffset);
    ReturnToSpawner(standing ? standing->ElementType() : LevelElement::Type::Empty);
}

void SpawnerElementBehavior::ReturnToSpawner(LevelElement::Type type) {
    // Only a passenger that is there goes back in, or the queue would gain one from nowhere.
    if (type == LevelElement::Type::Empty || !LevelController::GetLevelElement(spawnerOffset)) return;
    spawnQueue.push_back(type);
    UpdateAmount();
    LevelController::RemoveLevelObject(spawnerOffset, false);
}

bool SpawnerElementBehavior::TryToRemoveElement(LevelElement::Type type) {
    const auto found = std::ranges::find(spawnQueue, type);
    if (found == spawnQueue.end()) return false;
    spawnQueue.erase(found);
    UpdateAmount();
    return true;
}

bool SpawnerElementBehavior::IsSpawnSlotOccupied() const {
    const ElementTypeMap& map = LevelController::LevelMap();
    // A front cell off the board can take nobody; level checks refuse such a spawner at load.
    return !map.Contains(spawnerOffset) || map[spawnerOffset] != LevelElement::Type::Empty;
}

void SpawnerElementBehavior::UpdateAmount() {
    if (Text* text = amountText) text->SetText(std::to_string(spawnQueue.size()));
}

} // namespace Corvane::Stavoro

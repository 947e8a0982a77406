/*
 * Runs a board from load to win or unload, keeping two views of it in step: a grid of kinds, which
 * the search for available elements and the empty-cell counts read, and a list of live elements,
 * each knowing its cell. The static methods share both through one state, so `Init` has to run
 * before `LoadLevel`. After a change to the grid, `OnMapChanged` works out which elements are
 * highlighted and tells the listed ones. A submitted passenger leaves the grid at once but stays
 * listed until it reaches the dock, and each completed match tests for the win.
 */
#include "gameplay/board/level_controller.h"

#include "framework/audio/audio_controller.h"
#include "framework/haptics/haptic.h"
#include "framework/save/save_controller.h"
#include "framework/skins/skins_controller.h"
#include "gameplay/board/camera_mode_constants.h"
#include "gameplay/board/map_utils.h"
#include "gameplay/board/raycast_controller.h"
#include "gameplay/board/tile_manager.h"
#include "gameplay/buses/environment_behavior.h"
#include "gameplay/difficulty/game_difficulty.h"
#include "gameplay/dock/dock_behavior.h"
#include "gameplay/effects/element_special_effect.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/levels/level_checks.h"
#include "gameplay/powerups/pu_controller.h"
#include "gameplay/powerups/pu_ui_controller.h"
#include "gameplay/revive/revive_effect.h"
#include "gameplay/tutorial/level_tutorial.h"
#include "gameplay/tutorial/tutorial_description_controller.h"
#include "live/season/challenge_manager.h"
#include "platform/core/errors.h"
#include "platform/core/invariant.h"
#include "platform/core/launch.h"
#include "platform/core/log.h"

#include <algorithm>
#include <map>
#include <set>

namespace Corvane::Stavoro {
namespace {

/// How many passengers a revive sends back from the dock to the board.
constexpr int REVIVE_PASSENGERS = 3;

// The pointers here own nothing: elements come from pools, and the kinds, effects and level data
// belong to the database. `highlightedElements` is a subset of `levelElements`, so whatever leaves
// the second must leave the first too. The level data, grid and sizes keep their last values after
// an unload, until the next load replaces them.
struct BoardState {
    Ref<LevelController> instance;
    bool isStageLoaded = false;
    const LevelData* loadedLevelData = nullptr;
    LevelSave* levelSave = nullptr;
    ElementTypeMap levelMap;
    int levelWidth = 0;
    int levelHeight = 0;
    std::vector<LevelElementBehavior*> levelElements;
    std::vector<LevelElementBehavior*> highlightedElements;
    std::map<SpecialEffectType, const ElementSpecialEffect*> levelEffectsLink;
    std::map<LevelElement::Type, LevelElement*> levelElementsLink;
    Ref<EnvironmentBehavior> environment;
    const EnvironmentSkinData* environmentSkinData = nullptr;
    LevelTutorial levelTutorial;
    bool isDisableSpecialEffects = false;
};

BoardState& State() {
    return Launch::State<BoardState>();
}

// For callers that cannot go on without a controller, such as `LoadLevel`. The simple queries read
// `instance` themselves and accept null.
LevelController& Controller() {
    LevelController* controller = State().instance;
    if (!controller) throw std::logic_error("The level controller is not initialised.");
    return *controller;
}

bool IsInside(ElementPosition position) {
    return State().levelMap.Contains(position);
}

void LogOutOfRange(LevelElement::Type type, ElementPosition position) {
    Log::Error("Object's ({} {}) position is out of the range of the level.", EnumName(type),
               position.ToString());
}

void Erase(std::vector<LevelElementBehavior*>& list, const LevelElementBehavior* element) {
    std::erase(list, element);
}

bool Contains(const std::vector<LevelElementBehavior*>& list, const LevelElementBehavior* element) {
    return std::find(list.begin(), list.end(), element) != list.end();
}

/// Whether a cell of that kind may hold the element. A shuffle exchanges passengers without rewriting
/// their cells, so a passenger's cell holds a passenger's kind, not always its own.
bool CellFits(LevelElement::Type cell, LevelElement::Type element) {
    if (LevelElement::IsCharacterElement(element)) return LevelElement::IsCharacterElement(cell);
    return cell == element;
}

/// Every element on the board stands alone on a cell that holds its kind. One placed off the grid (a
/// hint's helper) has no cell to keep.
bool EachElementHoldsItsCell() {
    const BoardState& state = State();
    // Cells claimed so far. `emplace` reports false for a cell already in the set, so two elements
    // that both claim (2, 3) fail the check.
    std::set<std::pair<int, int>> taken;
    for (const LevelElementBehavior* element : state.levelElements) {
        const ElementPosition cell = element->GetElementPosition();
        // A submitted passenger may still be listed although `SubmitElement` has emptied its cell,
        // so it is left out.
        if (element->IsSubmitted() || !IsInside(cell)) continue;
        if (!CellFits(state.levelMap[cell], element->ElementType()) || !taken.emplace(cell.x, cell.y).second)
            return false;
    }
    return true;
}

/// What the board relies on, which every level read from a file has passed; a level made in code, as tests
/// make theirs, must keep it too. Logs what it breaks.
bool KeepsTheBoardsPromises(const LevelData& level) {
    // Turns the check's exception into the yes or no that the invariant needs. Only data errors
    // are caught; others pass through to the caller.
    try {
        CheckBoard(level, "the level to load");
        return true;
    } catch (const Platform::DataError& error) {
        Log::Error("{}", error.what());
        return false;
    }
}

bool NoElementIsListedTwice() {
    std::vector<const LevelElementBehavior*> listed(State().levelElements.begin(),
                                                    State().levelElements.end());
    // Sorting brings equal pointers side by side. It works on a copy, because the order of the
    // real list decides which element `GetLevelElement` finds first.
    std::ranges::sort(listed);
    return std::ranges::adjacent_find(listed) == listed.end();
}

bool EachHighlightedElementIsOnTheBoard() {
    const BoardState& state = State();
    return std::ranges::all_of(state.highlightedElements, [&](const LevelElementBehavior* element) {
        return Contains(state.levelElements, element) && !element->IsSubmitted();
    });
}

LevelSave& Save() {
    BoardState& state = State();
    // Fetched on first use, so the level numbers can be asked for before `Init` has run.
    if (!state.levelSave) state.levelSave = SaveController::GetSaveObject<LevelSave>(LevelSave::SAVE_NAME);
    return *state.levelSave;
}

} // namespace

void LevelController::Init() {
    BoardState& state = State();
    state.instance = this;
    state.levelSave = SaveController::GetSaveObject<LevelSave>(LevelSave::SAVE_NAME);

    // The links hold the addresses of the database's own entries, so those entries must stay where
    // they are until `WhenDestroyed` drops the links.
    state.levelElementsLink.clear();
    for (LevelElement& element : database.levelElements) {
        // Empty gets no link, which is why `SpawnElement` can write it to a cell without creating
        // an object.
        if (element.elementType == LevelElement::Type::Empty) continue;
        // The first entry of a kind wins; a duplicate is reported and never initialised.
        if (state.levelElementsLink.contains(element.elementType)) {
            Log::Error("Level element with type {} has duplicates in the database!",
                       EnumName(element.elementType));
            continue;
        }
        element.Init();
        state.levelElementsLink[element.elementType] = &element;
    }

    state.levelEffectsLink.clear();
    for (const Prefab& prefab : database.specialEffects) {
        // The effect is taken from the prefab's prototype, not from a copy, so the elements that
        // carry an effect of this type share one object and their own values are kept on the
        // elements.
        const auto* effect = prefab.Prototype().GetComponent<ElementSpecialEffect>();
        if (!effect) continue;
        if (state.levelEffectsLink.contains(effect->EffectType())) {
            Log::Error("Element effect with type {} has duplicates in the database!",
                       EnumName(effect->EffectType()));
            continue;
        }
        state.levelEffectsLink[effect->EffectType()] = effect;
    }

    SkinsController::SkinSelected().Add(this, [this](ISkinData* skin) { OnSkinSelected(skin); });
    // Comes after the links and the skin listener are set up. Later skin changes reach the same
    // method through `OnSkinSelected`.
    SpawnEnvironment();
}

void LevelController::SpawnEnvironment() {
    BoardState& state = State();
    SkinsController* skins = SkinsController::Instance();
    const auto* skin = skins ? skins->GetSelectedSkin<EnvironmentSkinsDatabase>() : nullptr;
    // Recorded even when null, so the state never keeps the data of an earlier skin.
    state.environmentSkinData = skin;
    if (!skin || !skin->environmentPrefab) {
        Log::Error("No environment skin is selected, so the board has no dock.");
        return;
    }
    GameObject& environment = skin->environmentPrefab.Instantiate();
    // Has to be set before `Dock()` is called below, since that finds the dock through the
    // environment.
    state.environment = environment.GetComponent<EnvironmentBehavior>();
    EnvironmentBehavior::InitEnvironment();
    if (DockBehavior* dock = Dock()) dock->Init(*this);
    if (TileManager* tiles = tileManager) tiles->Init(skin->tileData);
}

void LevelController::OnSkinSelected(ISkinData* skin) {
    // The event reports skins of other kinds too; the cast lets only environment skins rebuild the
    // surroundings.
    const auto* environmentSkin = dynamic_cast<const EnvironmentSkinData*>(skin);
    if (!environmentSkin) return;
    BoardState& state = State();
    if (EnvironmentBehavior* old = state.environment) Destroy(old->Object());
    // If the new skin cannot be spawned, `Dock()` then answers null and `SubmitIsAllowed` refuses
    // clicks, instead of either using the environment just destroyed.
    state.environment = nullptr;
    if (TileManager* tiles = tileManager) tiles->Clear();
    SpawnEnvironment();
    // Without a level loaded in this run there is no grid yet; the next load lays the tiles out.
    if (TileManager* tiles = tileManager; tiles && state.levelMap.Width() > 0)
        tiles->GenerateTileMap(state.levelMap);
}

void LevelController::LoadLevel(int levelIndex, SimpleCallback onLoaded) {
    LevelController& controller = Controller();
    BoardState& state = State();
    LevelSave& save = Save();
    // The lists are cleared further down, so the old elements must be unloaded while they can
    // still be reached.
    if (state.isStageLoaded) UnloadStage();

    int realIndex = 0;
    // Loading the same display number again while a random level is being played brings back the
    // same board. With display number 30 and real number 12 saved, asking for 30 gives 12 again;
    // asking for 31 picks anew.
    if (save.IsPlayingRandomLevel && levelIndex == save.DisplayLevelNumber && save.RealLevelNumber != -1) {
        realIndex = save.RealLevelNumber;
    } else {
        realIndex = controller.database.GetRandomLevelIndex(levelIndex, save.LastPlayerLevelIndex, false);
        save.LastPlayerLevelIndex = realIndex;
        save.RealLevelNumber = realIndex;
        if (realIndex != levelIndex) save.IsPlayingRandomLevel = true;
    }
    SaveController::Save();
    save.DisplayLevelNumber = levelIndex;

    // Taken by non-const reference on purpose: `SpawnElement` may clear an effect in the level's
    // own records.
    LevelData& level = controller.database.GetLevel(realIndex);
    STAVORO_INVARIANT(KeepsTheBoardsPromises(level));
    // `SpawnElement` reads spawner data through this pointer, so it is set before the elements are
    // made.
    state.loadedLevelData = &level;
    controller.AdjustCameraChanges(level);
    // The saved number counts from 0 and the difficulty rules are asked with one more, so display
    // number 0 is asked about as level 1. It must be settled before spawning, which decides by it
    // whether effects are applied.
    state.isDisableSpecialEffects = GameDifficulty::IsDisableSpecialEffects(save.DisplayLevelNumber + 1);

    if (DockBehavior* dock = Dock()) {
        const int slots = level.slotsCount;
        // A level may ask for fewer slots than the dock's default but not for more, and 0 means
        // the default. With a default of 7, a level asking for 5 gets 5, while 0 or 9 gives 7.
        dock->UpdateSlots(slots != 0 && slots <= dock->defaultSlotsCount ? slots : dock->defaultSlotsCount);
    }

    state.levelElements.clear();
    state.highlightedElements.clear();
    // `Geometry` reads this width to place cells, so it has to be right before the first element
    // asks for its position.
    state.levelWidth = level.width;
    state.levelHeight = level.height;
    // Starts with each cell Empty; cells that no element record names stay that way.
    state.levelMap = ElementTypeMap(level.width, level.height, LevelElement::Type::Empty);

    // The update is held back until the whole board stands. On a half-filled grid, elements would
    // count as available only because their neighbours were not placed yet.
    for (ElementData& data : level.elementsData) SpawnElement(data, false);
    OnMapChanged(true, false);

    if (TileManager* tiles = controller.tileManager) tiles->GenerateTileMap(state.levelMap);
    if (EnvironmentBehavior::Instance()) {
        EnvironmentBehavior::SetBusQueue(level.busSpawnQueue, level.reservedBusData);
        EnvironmentBehavior::StartSpawningBusses();
    }

    state.levelTutorial.Initialise(level.tutorialSteps);
    TutorialDescriptionController::Instance().InitializeTutorial(level.tutorialDescription);
    if (PUUIController* bar = PUController::PowerUpsUIController())
        bar->OnLevelStarted(save.DisplayLevelNumber + 1);

    // Set only now, so that a match reported while the board is being built cannot count as a win.
    // Clicks are let through after it, and the callback sees a finished stage.
    state.isStageLoaded = true;
    RaycastController::Enable();
    if (onLoaded) onLoaded();
}

LevelElementBehavior* LevelController::SpawnLevelObject(ElementData objectData, bool /*overrideExisting*/,
                                                        bool recalculateMap) {
    // The copy is what gets placed; dropping an effect must reach the level's own data, so the loader
    // goes through `SpawnElement` with the level's record.
    return SpawnElement(objectData, recalculateMap);
}

// Writes the kind to the grid, takes an object from that kind's pool, and gives it its cell, extra
// data and effect before listing it. Returns null when the position is off the board or no object
// could be had. A caller placing many elements passes false for `recalculateMap` and calls
// `OnMapChanged` once itself.
LevelElementBehavior* LevelController::SpawnElement(ElementData& objectData, bool recalculateMap) {
    BoardState& state = State();
    const ElementPosition position = objectData.elementPosition;
    if (!IsInside(position)) {
        LogOutOfRange(objectData.elementType, position);
        return nullptr;
    }

    // The cell takes the kind whether or not an object follows; for Empty none does.
    state.levelMap[position] = objectData.elementType;
    const auto link = state.levelElementsLink.find(objectData.elementType);
    LevelElementBehavior* element = nullptr;
    if (link != state.levelElementsLink.end() && link->second->pool) {
        const LevelElement& kind = *link->second;
        if (GameObject* object = kind.pool->GetPooledObject()) {
            object->GetTransform().SetPosition(GetPosition(position));
            object->GetTransform().SetRotation({});
            element = object->GetComponent<LevelElementBehavior>();
        }
        if (element) {
            element->Initialise(kind, position);
            if (state.loadedLevelData)
                if (const SpawnerData* extra = state.loadedLevelData->GetExtraData(position, kind))
                    element->SetExtraData(*extra);
            // A pooled object may still carry values from its last use, so these are reset even
            // when no effect follows.
            element->bombCountDown = 0;
            element->handShakeUniqueGroupNumber = 0;
            element->cloakDown = false;

            const SpecialEffectType effectType = objectData.specialEffectType;
            if (effectType != SpecialEffectType::None) {
                // Reserved is exempt from the switch and is applied on levels where the other
                // effects are turned off.
                if (state.isDisableSpecialEffects && effectType != SpecialEffectType::Reserved) {
                    Log::Warning(
                        "Special effects are disabled for this level, so the effect will not be applied.");
                    objectData.specialEffectType = SpecialEffectType::None;
                } else if (const ElementSpecialEffect* effect = GetSpecialEffect(effectType)) {
                    // Only a bomb gets a countdown, and one of 0 or less stands for the default: a
                    // bomb record with 12 keeps 12, one with 0 gets `DEFAULT_BOMB_COUNT_DOWN`, and
                    // any other effect gets 0.
                    element->bombCountDown =
                        effect->EffectType() == SpecialEffectType::Bomb
                            ? (objectData.bombCountDown <= 0 ? ElementData::DEFAULT_BOMB_COUNT_DOWN
                                                             : objectData.bombCountDown)
                            : 0;
                    element->handShakeUniqueGroupNumber = objectData.handShakeUniqueNumber;
                    element->cloakDown = objectData.cloakDown;
                    // Applied after the fields above are filled in, so the effect finds them ready
                    // on the element.
                    effect->ApplyEffect(*element);
                }
            }
            state.levelElements.push_back(element);
            // Called once the element is listed, so a handler that looks up its cell can find it.
            element->OnElementPlacedOnMap();
        }
    }

    if (recalculateMap) OnMapChanged(false, true);
    return element;
}

LevelElementBehavior* LevelController::SpawnLevelObject(LevelElement::Type type, ElementPosition position,
                                                        bool overrideExisting, bool recalculateMap) {
    ElementData data{.elementType = type, .elementPosition = position};
    data.bombCountDown = ElementData::DEFAULT_BOMB_COUNT_DOWN;
    return SpawnLevelObject(data, overrideExisting, recalculateMap);
}

// Makes an element at a free point in space rather than on a cell. It is listed but has no entry
// in the grid, and neither the placement handler nor a board update runs for it.
LevelElementBehavior* LevelController::SpawnLevelObject(LevelElement::Type type, Vector3 position) {
    BoardState& state = State();
    const auto link = state.levelElementsLink.find(type);
    if (link == state.levelElementsLink.end() || !link->second->pool) return nullptr;
    GameObject* object = link->second->pool->GetPooledObject();
    if (!object) return nullptr;
    object->GetTransform().SetPosition(position);
    object->GetTransform().SetRotation({});
    auto* element = object->GetComponent<LevelElementBehavior>();
    if (!element) return nullptr;
    // The cell (-1, -1) is off any board, so the cell check skips this element and
    // `RemoveUnplayableElement` drops it without touching the grid.
    element->Initialise(*link->second, {-1, -1});
    state.levelElements.push_back(element);
    return element;
}

// Must follow changes to the grid. It compares the elements available now with those highlighted
// before, so only the ones whose state changed are switched on or off, and then tells the elements
// on the board. `firstSpawn` is passed on to the highlight, and `skipSpecialEffectUpdates` to both
// the highlight and the update.
void LevelController::OnMapChanged(bool firstSpawn, bool skipSpecialEffectUpdates) {
    BoardState& state = State();
    const std::vector<ElementPosition> positions = MapUtils::GetAvailableElementsNew(state.levelMap);

    std::vector<LevelElementBehavior*> highlighted;
    for (const ElementPosition position : positions) {
        LevelElementBehavior* element = GetLevelElement(position);
        if (!element) continue;
        // Elements that stay available are struck from the old list, so what remains in it has
        // lost its highlight. With A and B lit before and B and C available now, B is struck out
        // untouched, C is lit, and A is left over to be unlit.
        if (Contains(state.highlightedElements, element))
            Erase(state.highlightedElements, element);
        else
            element->Highlight(firstSpawn, skipSpecialEffectUpdates);
        highlighted.push_back(element);
    }
    // The old list is moved out first, so the loop runs over a local copy that an element's
    // handler cannot alter.
    const auto noLonger = std::exchange(state.highlightedElements, {});
    for (LevelElementBehavior* element : noLonger) element->Unhighlight();
    state.highlightedElements = std::move(highlighted);

    // A handler may change the board again; each element hears of this update only while it is still on it.
    const auto elements = state.levelElements;
    for (LevelElementBehavior* element : elements)
        if (Contains(state.levelElements, element) && !element->IsSubmitted())
            element->OnMapUpdated(skipSpecialEffectUpdates);

    // Checked last, after the handlers have run, so a handler that changes the board must leave
    // the grid and both lists agreeing.
    STAVORO_INVARIANT(EachElementHoldsItsCell());
    STAVORO_INVARIANT(NoElementIsListedTwice());
    STAVORO_INVARIANT(EachHighlightedElementIsOnTheBoard());
}

// Takes a passenger off its cell when it sets out for the dock. It stays in `levelElements` until
// `OnElementSubmittedToSlot` removes it.
void LevelController::SubmitElement(BaseCharacterBehavior* element, ElementPosition position) {
    BoardState& state = State();
    const LevelElement::Type type = element->ElementType();
    // Comes first, because lookups by cell skip submitted elements: neither the neighbours'
    // handlers nor the update below then find this one on the board.
    element->MarkAsSubmitted();
    if (IsInside(position)) state.levelMap[position] = LevelElement::Type::Empty;
    // The neighbours hear of it after the cell is emptied and before the general update, so what
    // they change is already part of the new highlights.
    for (LevelElementBehavior* neighbor : GetNeighborBehaviours(position))
        neighbor->OnNeighborPicked(position, type);
    OnMapChanged(false, false);
    state.levelTutorial.OnElementSubmitted();
}

// The end of the trip begun by `SubmitElement`: the passenger leaves the lists and joins the dock.
// The dock may have filled up on the way, since `SubmitIsAllowed` answers only for the moment it
// is asked; the passenger is then sent back.
void LevelController::OnElementSubmittedToSlot(BaseCharacterBehavior* element, bool instant) {
    BoardState& state = State();
    DockBehavior* dock = Dock();
    Erase(state.levelElements, element);
    Erase(state.highlightedElements, element);
    if (!dock) return;
    if (dock->IsFilled()) {
        Log::Info("All slots are filled so now we will revert back this character to it's original slot");
        ReviveEffect::RevertBackCharacter(*element);
        return;
    }
    dock->SubmitToSlot(*element, instant);
}

// Puts an existing element on a cell, such as one coming back to the board. An off-board position
// is logged and changes nothing.
void LevelController::PlaceElementOnMap(LevelElementBehavior* element, ElementPosition position,
                                        bool skipSpecialEffectUpdates) {
    BoardState& state = State();
    if (!IsInside(position)) {
        LogOutOfRange(element->ElementType(), position);
        return;
    }
    state.levelMap[position] = element->ElementType();
    // The element may still be listed, and a second entry would break the rule that none is listed
    // twice.
    if (!Contains(state.levelElements, element)) state.levelElements.push_back(element);
    element->OnElementPlacedOnMap();
    OnMapChanged(false, skipSpecialEffectUpdates);
}

// The lists are cleaned in either case, but only an element with a cell on the board changes the
// grid and so needs an update.
void LevelController::RemoveUnplayableElement(LevelElementBehavior* element, bool skipSpecialEffectUpdates) {
    BoardState& state = State();
    Erase(state.levelElements, element);
    Erase(state.highlightedElements, element);
    const ElementPosition position = element->GetElementPosition();
    if (IsInside(position)) {
        state.levelMap[position] = LevelElement::Type::Empty;
        OnMapChanged(false, skipSpecialEffectUpdates);
    }
}

void LevelController::RemoveLevelObject(ElementPosition position, bool recalculateMap) {
    BoardState& state = State();
    if (!IsInside(position)) {
        Log::Error("There is no cell {} on the board to remove an object from.", position.ToString());
        return;
    }
    // Submitted elements are not found here, so a passenger on its way to the dock cannot be
    // removed by its former cell.
    LevelElementBehavior* element = GetLevelElement(position);
    if (!element) return;
    Erase(state.levelElements, element);
    Erase(state.highlightedElements, element);
    // Unloaded and switched off rather than destroyed, because the object came from a pool.
    element->Unload();
    element->Object().SetActive(false);
    state.levelMap[position] = LevelElement::Type::Empty;
    if (recalculateMap) OnMapChanged(false, false);
}

void LevelController::OnMatchComplete() {
    if (LevelController* controller = State().instance) controller->OnMatchCompleted();
}

// Plays the match feedback in any case, then declares the win if the stage is loaded, the game is
// active, the dock is empty and no listed element is playable.
void LevelController::OnMatchCompleted() {
    BoardState& state = State();
    Haptic::Play(Haptic::HAPTIC_LIGHT);
    AudioController::PlaySound(AudioController::AudioClips().matchSound);

    // A level counts as won once: not after it was lost or left, nor a second time.
    if (!state.isStageLoaded || !GameController::IsGameActive()) return;
    DockBehavior* dock = Dock();
    if (dock && !dock->IsEmpty()) return;
    // Submitted elements are not skipped: one that is still listed and playable holds the win
    // back.
    for (const LevelElementBehavior* element : state.levelElements)
        if (element->IsPlayableElement()) return;

    // Reported before the numbers below move on, while the loaded level is still the one just won.
    UpdateSliderInfo();
    LevelSave& save = Save();
    // Ends the hold on the random level, so the next load picks an index again instead of reusing
    // the saved one.
    save.IsPlayingRandomLevel = false;
    save.DisplayLevelNumber += 1;
    SaveController::MarkAsSaveIsRequired();
    // Winning display number 4 makes it 5 and lifts a best of 4 to 5; replaying an early level
    // leaves a higher best alone.
    save.MaxReachedLevelIndex = std::max(save.MaxReachedLevelIndex, save.DisplayLevelNumber);
    GameController::WinGame();
}

void LevelController::UpdateSliderInfo() {
    const LevelData* level = LoadedStageData();
    Pellio::ChallengeManager* challenges = Pellio::ChallengeManager::Instance();
    if (!level || !challenges) return;
    // One report per colour with its count: the mission adds them up the same, and each report writes
    // the season's record.
    std::map<LevelElement::Type, int> passengers;
    for (const ElementData& element : level->elementsData)
        if (LevelElement::IsCharacterElement(element.elementType)) passengers[element.elementType] += 1;
    // Passengers waiting in spawners count as well: 6 of a kind on cells and 3 more in queues are
    // reported as one count of 9.
    for (const SpawnerData& spawner : level->spawnerData)
        for (const LevelElement::Type type : spawner.spawnQueue) passengers[type] += 1;
    for (const auto& [type, count] : passengers)
        challenges->CurrentSeasonHandler().UpdateCurrentChallengeDelta(Pellio::PlayTypeEnum::COLLECT, count,
                                                                       type);
}

void LevelController::OnSlotsFilled() {
    GameController::LoseGame();
}

// Switches clicks back on and leaves the return of the passengers, and with it the changes to the
// grid and lists, to `ReviveEffect`.
void LevelController::Revive() {
    RaycastController::Enable();
    ReviveEffect::ReturnToMap(REVIVE_PASSENGERS);
}

void LevelController::UnloadStage() {
    BoardState& state = State();
    if (!state.isStageLoaded) return;
    // Cleared first, so a repeated call returns at once and a match finishing during the clean-up
    // cannot win the level.
    state.isStageLoaded = false;

    // The shared list is emptied before any element is unloaded, so code called from the loop
    // finds no elements on the board and cannot disturb the iteration.
    const auto elements = std::exchange(state.levelElements, {});
    for (LevelElementBehavior* element : elements) {
        element->Unload();
        element->DisableEffect();
        element->Unhighlight();
        element->Object().SetActive(false);
    }
    state.highlightedElements.clear();
    // The pointer belongs to the level that showed it.
    state.levelTutorial.Unload();
    if (DockBehavior* dock = Dock()) dock->DisposeQuickly();
    if (EnvironmentBehavior::Instance()) EnvironmentBehavior::UnloadSpawnedBusses();
    PUController::ResetBehaviors();
}

void LevelController::EachLateFrame() {
    if (DockBehavior* dock = Dock()) dock->CheckLose();
}

// The linked kinds are unloaded before their pointers are dropped, because this map is the route
// to them here.
void LevelController::WhenDestroyed() {
    for (auto& [type, element] : State().levelElementsLink) element->Unload();
    State().levelElementsLink.clear();
}

void LevelController::AdjustCameraChanges(const LevelData& level) {
    CameraModeConstants::FrameLevel(level);
}

LevelController* LevelController::Instance() {
    return State().instance;
}
bool LevelController::IsStageLoaded() {
    return State().isStageLoaded;
}
const LevelData* LevelController::LoadedStageData() {
    return State().loadedLevelData;
}
const ElementTypeMap& LevelController::LevelMap() {
    return State().levelMap;
}
const std::vector<LevelElementBehavior*>& LevelController::LevelElements() {
    return State().levelElements;
}
const std::vector<LevelElementBehavior*>& LevelController::HighlightedElements() {
    return State().highlightedElements;
}

// Without a controller the measures keep the defaults of `BoardGeometry`; the width is that of the
// last level loaded, or 0 before the first.
BoardGeometry LevelController::Geometry() {
    const LevelController* controller = State().instance;
    BoardGeometry geometry{.levelWidth = State().levelWidth};
    if (controller) {
        geometry.levelElementSize = controller->levelElementSize;
        geometry.startZ = controller->startZ;
        geometry.posY = controller->posY;
    }
    return geometry;
}

float LevelController::StartZ() {
    return Geometry().startZ;
}
float LevelController::PosY() {
    return Geometry().posY;
}
EnvironmentBehavior* LevelController::Environment() {
    return State().environment;
}
// Null while no environment stands, so callers have to test the result.
DockBehavior* LevelController::Dock() {
    EnvironmentBehavior* environment = State().environment;
    return environment ? environment->Dock() : nullptr;
}
bool LevelController::IsDisableSpecialEffects() {
    return State().isDisableSpecialEffects;
}
int LevelController::MaxReachedLevelIndex() {
    return Save().MaxReachedLevelIndex;
}
int LevelController::DisplayLevelNumber() {
    return Save().DisplayLevelNumber;
}
int LevelController::RealLevelNumber() {
    return Save().RealLevelNumber;
}
int LevelController::CurrentReward() {
    const LevelData* level = State().loadedLevelData;
    // -1 tells "no level" apart from a level that pays 0. After an unload the last level's reward
    // is still given.
    return level ? level->coinsReward : -1;
}

// Without a dock nothing may be submitted, as there would be nowhere to go.
bool LevelController::SubmitIsAllowed() {
    DockBehavior* dock = Dock();
    return dock && !dock->IsFilled();
}

void LevelController::OnElementClicked(BaseCharacterBehavior* element, ElementPosition /*position*/) {
    if (element) State().levelTutorial.OnElementClicked(*element);
}

// Does no range check of its own, so the caller must pass a cell inside the board.
LevelElement::Type LevelController::GetElementType(ElementPosition position) {
    return State().levelMap[position];
}

Vector3 LevelController::GetPosition(ElementPosition position) {
    return Geometry().GetPosition(position);
}

// The second part holds half-sizes, not full ones. For cells of size 1, a `startZ` of 0 and a
// board of 8 by 10, the centre's z is -5 and the half-sizes are 4, 5 and 0.5.
BoardBounds LevelController::GetBounds(int levelWidth, int levelHeight) {
    const BoardGeometry geometry = Geometry();
    const float size = geometry.levelElementSize;
    return {{0, geometry.posY, geometry.startZ - size * float(levelHeight) / 2},
            {size * float(levelWidth) / 2, size * float(levelHeight) / 2, 0.5f}};
}

// Searches the list rather than the grid, so it answers null for a cell whose passenger has been
// submitted, as well as for an empty one.
LevelElementBehavior* LevelController::GetLevelElement(ElementPosition position) {
    for (LevelElementBehavior* element : State().levelElements)
        if (!element->IsSubmitted() && element->GetElementPosition() == position) return element;
    return nullptr;
}

// Returns a list of its own, so a caller can go through it while handlers change the board.
// Neighbouring cells off the board or without an element add nothing.
std::vector<LevelElementBehavior*> LevelController::GetNeighborBehaviours(ElementPosition position) {
    std::vector<LevelElementBehavior*> neighbors;
    for (const ElementPosition neighbor : position.GetNeighbors())
        if (IsInside(neighbor))
            if (LevelElementBehavior* element = GetLevelElement(neighbor)) neighbors.push_back(element);
    return neighbors;
}

std::vector<LevelElementBehavior*> LevelController::GetActiveBlocks(bool ignoreSpecialEffects) {
    std::vector<LevelElementBehavior*> blocks;
    for (LevelElementBehavior* element : State().levelElements)
        if (!element->IsSubmitted() && LevelElement::IsCharacterElement(element->ElementType()) &&
            (!ignoreSpecialEffects || !element->SpecialEffect()))
            blocks.push_back(element);
    return blocks;
}

std::vector<LevelElementBehavior*> LevelController::GetLevelElementsByType(LevelElement::Type type) {
    std::vector<LevelElementBehavior*> found;
    for (LevelElementBehavior* element : State().levelElements)
        if (!element->IsSubmitted() && element->ElementType() == type) found.push_back(element);
    return found;
}

// Compares positions only; neither has to be on the board or hold anything.
bool LevelController::IsNeighbor(ElementPosition basePosition, ElementPosition neighborPosition) {
    const auto neighbors = basePosition.GetNeighbors();
    return std::find(neighbors.begin(), neighbors.end(), neighborPosition) != neighbors.end();
}

bool LevelController::HasEmptyNeighbor(ElementPosition position) {
    return GetTotalEmptyNeighbors(position) > 0;
}

int LevelController::GetTotalEmptyNeighbors(ElementPosition position) {
    int count = 0;
    // Reads the grid, so a cell counts as empty as soon as its passenger is submitted. Places
    // beyond the edge do not count: with two neighbours on the board and one of them empty, the
    // answer is 1.
    for (const ElementPosition neighbor : position.GetNeighbors())
        if (IsInside(neighbor) && State().levelMap[neighbor] == LevelElement::Type::Empty) ++count;
    return count;
}

const ElementSpecialEffect* LevelController::GetSpecialEffect(SpecialEffectType type) {
    const auto& link = State().levelEffectsLink;
    const auto found = link.find(type);
    // Null for a type that has no effect prefab in the database; `SpawnElement` then places the
    // element without one.
    return found == link.end() ? nullptr : found->second;
}

int LevelController::GetCurrentLevel() {
    return Save().DisplayLevelNumber;
}

bool LevelController::CheckCurrentLevelHasTutorial() {
    LevelController* controller = State().instance;
    // Answers before asking for a level, as an empty database has none to give.
    if (!controller || controller->database.levels.empty()) return false;
    return !controller->database.GetLevel(GetCurrentLevel()).tutorialSteps.empty();
}

void LevelController::ClampMaxReachedLevel() {
    LevelController* controller = State().instance;
    if (!controller) return;
    LevelSave& save = Save();
    // Winning the last level moves the best one past the end: with 20 levels, a win at index 19
    // stores 20, and this brings it back to 19.
    save.MaxReachedLevelIndex =
        std::clamp(save.MaxReachedLevelIndex, 0, controller->database.AmountOfLevels() - 1);
}

} // namespace Corvane::Stavoro

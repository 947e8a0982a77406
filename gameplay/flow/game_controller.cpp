/*
 * Moves the player between the map menu, a running level and its result pages. WhenCreated sets up
 * the subsystems, WhenStarted picks the menu or a tutorial level, and a level then ends through
 * WinGame, LoseGame or ReturnToMenu. The shared state lives outside the component, in a FlowState
 * that belongs to the launch, so it can be reached without an instance. Its isGameActive flag
 * decides which calls count: a win or loss needs it set, and LoadNextLevel needs it clear.
 */
#include "gameplay/flow/game_controller.h"

#include "framework/audio/audio_controller.h"
#include "framework/effects/particles_controller.h"
#include "framework/save/save_controller.h"
#include "framework/skins/skins_controller.h"
#include "framework/startup/game_loading.h"
#include "framework/tween/tween.h"
#include "gameplay/board/camera_mode_constants.h"
#include "gameplay/board/level_controller.h"
#include "gameplay/board/raycast_controller.h"
#include "gameplay/powerups/pu_controller.h"
#include "gameplay/tutorial/tutorial_controller.h"
#include "live/profile/profile_images.h"
#include "live/ranking/rank_loaders.h"
#include "live/season/challenge_manager.h"
#include "monetisation/ads/ads_manager.h"
#include "monetisation/review/rating_service.h"
#include "platform/core/launch.h"
#include "platform/core/log.h"
#include "platform/core/type_name.h"
#include "platform/services/device.h"
#include "screens/game/ui_game.h"
#include "screens/map/map_behavior.h"
#include "screens/menu/ui_main_menu.h"
#include "screens/results/ui_level_complete.h"
#include "screens/results/ui_level_failed.h"
#include "screens/skinstore/skin_store_controller.h"

namespace Corvane {
namespace {

// levelSave is filled by WhenCreated or on first use by LevelRecord, and fallbackData stands in
// while no controller is registered.
struct FlowState {
    Ref<GameController> gameController;
    bool isGameActive = false;
    LevelSave* levelSave = nullptr;
    Event<> onLevelChanged;
    GameData fallbackData;
    Pellio::UserData userProfileData;
};

FlowState& State() {
    return Launch::State<FlowState>();
}

void ShowMap() {
    GameController* game = GameController::Instance();
    if (Pellio::MapBehavior* map = game ? game->mapBehavior.Get() : nullptr) map->Show();
}

void HideMap() {
    GameController* game = GameController::Instance();
    if (Pellio::MapBehavior* map = game ? game->mapBehavior.Get() : nullptr) map->Hide();
}

LevelSave& LevelRecord() {
    FlowState& state = State();
    if (!state.levelSave) state.levelSave = SaveController::GetSaveObject<LevelSave>(LevelSave::SAVE_NAME);
    return *state.levelSave;
}

void PlayClip(const AudioClip* clip) {
    AudioController::PlaySound(clip, 1, 1);
}

} // namespace

GameController* GameController::Instance() {
    return State().gameController;
}

bool GameController::IsGameActive() {
    return State().isGameActive;
}

// Callers get a usable reference even without a controller, but what they write to the fallback
// does not reach a controller's own data.
GameData& GameController::Data() {
    GameController* controller = State().gameController;
    return controller ? controller->data : State().fallbackData;
}

LevelSave& GameController::Save() {
    return LevelRecord();
}

Pellio::UserData& GameController::UserProfileData() {
    return State().userProfileData;
}

Event<>& GameController::OnLevelChangedEvent() {
    return State().onLevelChanged;
}

// A missing component is logged and leaves the pointer null. WhenCreated ignores the result and
// tests the pointers before calling Init, so one missing part does not stop the others.
template <class T>
bool GameController::CacheComponent(T*& component) {
    component = GetComponent<T>();
    if (component) return true;
    Log::Error("Scripts Holder doesn't have {} script added to it", TypeName<T>());
    return false;
}

// The order matters: the controller registers itself first, since ShowMap, HideMap and Data look
// it up, and the skin store comes after the skin controller that it is handed. The pages get a
// second pass, InitPages, once those controllers are set up.
void GameController::WhenCreated() {
    FlowState& state = State();
    state.gameController = this;
    state.isGameActive = false;
    state.levelSave = SaveController::GetSaveObject<LevelSave>(LevelSave::SAVE_NAME);
    MaxLevelDataMigration();

    CacheComponent(particlesController);
    CacheComponent(levelController);
    CacheComponent(tutorialController);
    CacheComponent(powerUpsController);
    CacheComponent(skinController);
    CacheComponent(skinStoreController);

    if (UIController* pages = uiController) pages->Init();
    if (particlesController) particlesController->Init();
    if (tutorialController) tutorialController->Init();
    if (powerUpsController) powerUpsController->Init();
    if (skinController) skinController->Init();
    if (skinStoreController) skinStoreController->Init(skinController);
    if (MusicSource* music = musicSource) {
        music->Init();
        music->Activate();
    }
    if (UIController* pages = uiController) pages->InitPages();

    Object().AddComponent<Stavoro::RaycastController>().Init();
    if (levelController) levelController->Init();
    UserDataInit();
}

// Fills the gaps in the stored profile and then publishes it in the launch state. The branches at
// the end exclude each other, so one run writes the profile at most once, and a complete profile
// is not written.
void GameController::UserDataInit() {
    Pellio::WeeklyRankLoader().SetUpWeekDetails();
    Pellio::UserData profile = Pellio::UserDataPrefs::LoadUserData().value_or(Pellio::UserData{});
    bool changed = false;
    if (profile.ProfileId == 0) {
        profile.ProfileId = Pellio::ProfileImages::GetRandomMaleProfile();
        changed = true;
    }
    if (profile.UserId.empty()) {
        profile.UserId = "REAL_" + Services::Get<Device>().UniqueIdentifier();
        changed = true;
    }
    if (profile.UserName.empty()) {
        const std::string& id = profile.UserId;
        // The name takes the last four characters of the id: REAL_7f3c9e gives Player_3c9e.
        profile.UserName = "Player_" + (id.size() < 4 ? id : id.substr(id.size() - 4));
        if (profile.AllTimeScore == 0) profile.AllTimeScore = Stavoro::LevelController::GetCurrentLevel();
        Pellio::UserDataPrefs::SaveUserData(profile);
    } else if (profile.AllTimeScore == 0) {
        // A score of zero counts as not yet set and starts from the current level.
        profile.AllTimeScore = Stavoro::LevelController::GetCurrentLevel();
        Pellio::UserDataPrefs::SaveUserData(profile);
    } else if (changed) {
        Pellio::UserDataPrefs::SaveUserData(profile);
    }
    State().userProfileData = profile;
}

void GameController::MaxLevelDataMigration() {
    LevelSave& save = LevelRecord();
    // Zero means not yet filled in: with DisplayLevelNumber 12, a stored 0 becomes 12, while a
    // stored 9 stays 9.
    if (save.MaxReachedLevelIndex != 0) return;
    save.MaxReachedLevelIndex = save.DisplayLevelNumber;
    SaveController::Save();
}

void GameController::WhenStarted() {
    if (Stavoro::LevelController::CheckCurrentLevelHasTutorial()) {
        LoadLevel(Stavoro::LevelController::GetCurrentLevel(), [] { State().isGameActive = true; });
    } else {
        // The map measures the flat view as it shows, so the camera changes first.
        Stavoro::CameraModeConstants::ChangeToOrtho();
        ShowMap();
        UIController::ShowPage<UIMainMenu>();
        UIController::EnableBottomTabPanel();
    }
    GameLoading::MarkAsReadyToHide();
}

void GameController::WhenDestroyed() {
    // If a newer controller has already registered itself, the old one must not clear that entry.
    if (State().gameController.Get() == this) State().gameController = nullptr;
}

void GameController::WhenQuitting() {
    LevelRecord().ReplayingLevelAgain = true;
}

// The level loads only from the callback of the menu's hiding, and StartGame follows as soon as
// the load call returns. LoadTheLevel differs: it starts the game from the load's own callback.
void GameController::LoadLevel(int index, SimpleCallback onLevelLoaded) {
    HideMap();
    UIController::HidePage<UIMainMenu>([index, onLevelLoaded = std::move(onLevelLoaded)] {
        Stavoro::LevelController::LoadLevel(index, onLevelLoaded);
        StartGame();
    });
}

void GameController::LoadTheLevel(int levelIndex, SimpleCallback onComplete) {
    Stavoro::LevelController::LoadLevel(levelIndex, [onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
        StartGame();
    });
    // Raised when the load call returns, which need not be after onComplete has run.
    OnLevelChangedEvent().Raise();
}

void GameController::StartGame() {
    State().isGameActive = true;
    // The tab bar belongs to the menu: it slides away whichever way a level starts.
    UIController::DisbaleBottomTabPanel();
    // LoadLevel has already asked the menu to hide, but LoadTheLevel has not.
    UIController::HidePage<UIMainMenu>();
    UIController::ShowPage<UIGame>();
}

void GameController::WinGame() {
    FlowState& state = State();
    // The flag lets one result through until it is set again: after a win, a second WinGame
    // returns here and a LoseGame at its own check.
    if (!state.isGameActive) return;
    state.isGameActive = false;
    Stavoro::RaycastController::Disable();
    LevelRecord().ReplayingLevelAgain = false;
    Pellio::RatingServiceInitModule::Instance().UpdateTotalWins(true);
    UIController::HidePage<UIGame>();
    UIController::ShowPage<Pellio::UILevelComplete>();
    PlayClip(AudioController::AudioClips().completeSound);
    if (Pellio::ChallengeManager* challenges = Pellio::ChallengeManager::Instance())
        challenges->CurrentSeasonHandler().UpdateCurrentChallengeDelta(Pellio::PlayTypeEnum::PLAY, 1,
                                                                       LevelElement::Type::Empty);
    SaveController::Save();
}

void GameController::LoseGame() {
    FlowState& state = State();
    if (!state.isGameActive) return;
    state.isGameActive = false;
    Stavoro::RaycastController::Disable();
    UIController::HidePage<UIGame>();
    UIController::ShowPage<Pellio::UILevelFailed>();
    PlayClip(AudioController::AudioClips().failSound);
    LevelRecord().ReplayingLevelAgain = true;
}

// Does not advance the level itself: it loads whatever GetCurrentLevel gives, as ReplayLevel does.
// The two differ in the replay flag and in the check here, which ignores the call while a level
// runs.
void GameController::LoadNextLevel() {
    if (State().isGameActive) return;
    LevelRecord().ReplayingLevelAgain = false;
    Pellio::AdsManager::ShowInterstitial(nullptr, Stavoro::LevelController::GetCurrentLevel(), false);
    LoadTheLevel(Stavoro::LevelController::GetCurrentLevel(), nullptr);
}

void GameController::ReplayLevel() {
    State().isGameActive = false;
    LevelRecord().ReplayingLevelAgain = true;
    Pellio::AdsManager::ShowInterstitial(nullptr, Stavoro::LevelController::GetCurrentLevel(), false);
    LoadTheLevel(Stavoro::LevelController::GetCurrentLevel(), nullptr);
}

void GameController::ReturnToMenu() {
    if (Stavoro::LevelController::CheckCurrentLevelHasTutorial()) TutorialCanvasController::ResetPointer();
    // Cleared before the stage is unloaded, so a win or loss reported during the teardown is
    // ignored.
    State().isGameActive = false;
    Stavoro::LevelController::UnloadStage();
    Stavoro::CameraModeConstants::ChangeToOrtho();
    ShowMap();
    Pellio::AdsManager::ShowInterstitial(nullptr, Stavoro::LevelController::GetCurrentLevel(), false);
    UIController::EnableBottomTabPanel();
    UIController::ShowPage<UIMainMenu>();
    Pellio::RateApp::OpenIfAllowed();
    SaveController::Save();
}

// After a loss the flag stays clear until the next frame, so another loss reported in the same
// frame as the revive is ignored.
void GameController::Revive() {
    Stavoro::LevelController::Revive();
    // No owner: the flag is the launch's, and a revive always resumes the level it was bought in.
    Tween::NextFrame([] { State().isGameActive = true; });
}

// Reloads the current level whether or not one is running, without an interstitial.
void GameController::RefreshLevelDev() {
    UIController::ShowPage<UIGame>();
    LevelRecord().ReplayingLevelAgain = true;
    LoadTheLevel(Stavoro::LevelController::GetCurrentLevel(), nullptr);
}

} // namespace Corvane

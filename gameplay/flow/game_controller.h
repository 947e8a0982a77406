#pragma once

// The root of the game scene. It brings the gameplay controllers up in a fixed order when it is created,
// and it is the one place that starts, ends, repeats and leaves a level.
//
// Invariant: `IsGameActive` is true only between the start of a level and its end (won, lost, replayed or
// left), and from the frame after a revive; a level ends at most once, whatever asks for it.

#include "framework/audio/music_source.h"
#include "framework/ui/pages/ui_controller.h"
#include "gameplay/flow/game_data.h"
#include "gameplay/levels/level_save.h"
#include "live/profile/user_data.h"
#include "platform/core/event.h"
#include "platform/scene/game_object.h"

namespace Pellio {
class MapBehavior;
}

namespace Corvane {

class ParticlesController;
class SkinsController;

class TutorialController;

namespace SkinStore {
class SkinStoreController;
}

namespace Stavoro {
class LevelController;
class PUController;
} // namespace Stavoro

/// The developer level panel of the in-level page stays hidden in the game.
struct DevPanelEnabler {
    static constexpr bool IsDevPanelDisplayed() { return false; }
};

class GameController final : public Component {
public:
    GameData data;
    Ref<UIController> uiController;
    Ref<MusicSource> musicSource;
    /// The level map behind the main menu.
    Ref<Pellio::MapBehavior> mapBehavior;

    /// Null while there is no game scene.
    static GameController* Instance();

    static bool IsGameActive();
    static GameData& Data();
    static LevelSave& Save();

    /// The player's live profile; whoever changes it stores it with `UserDataPrefs::SaveUserData`.
    static Pellio::UserData& UserProfileData();

    /// Raised after each reload through `LoadNextLevel`, `ReplayLevel` and `RefreshLevelDev`.
    static Event<>& OnLevelChangedEvent();

    /// From the menu: leaves the menu, loads the level at that display index and starts play.
    static void LoadLevel(int index, SimpleCallback onLevelLoaded = nullptr);

    /// Marks the game active and shows the in-game page.
    static void StartGame();

    /// Each ends an active game; with none active they do nothing.
    static void WinGame();
    static void LoseGame();

    /// After a win: the level counter has already moved on, so this plays the next level.
    static void LoadNextLevel();
    static void ReplayLevel();
    static void ReturnToMenu();

    /// Resumes a lost level with three passengers sent back from the dock; the game counts as active
    /// again from the next frame.
    static void Revive();

    /// Reloads the current level at once, for the developer buttons.
    static void RefreshLevelDev();

    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;
    void WhenQuitting() override;

private:
    template <class T>
    bool CacheComponent(T*& component);
    void MaxLevelDataMigration();
    void UserDataInit();
    static void LoadTheLevel(int levelIndex, SimpleCallback onComplete);

    ParticlesController* particlesController = nullptr;
    Stavoro::LevelController* levelController = nullptr;
    TutorialController* tutorialController = nullptr;
    Stavoro::PUController* powerUpsController = nullptr;
    SkinsController* skinController = nullptr;
    SkinStore::SkinStoreController* skinStoreController = nullptr;
};

} // namespace Corvane

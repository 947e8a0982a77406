#include "framework/audio/music_source.h"
#include "framework/effects/particles_controller.h"
#include "framework/language/language_utils.h"
#include "framework/skins/skins_controller.h"
#include "framework/ui/pages/ui_controller.h"
#include "gameplay/board/camera_mode_constants.h"
#include "gameplay/board/level_controller.h"
#include "gameplay/board/tile_manager.h"
#include "gameplay/flow/curvature_manager.h"
#include "gameplay/flow/game_controller.h"
#include "live/season/challenge_manager.h"
#include "monetisation/ads/ads_manager.h"
#include "platform/scene/audio/audio_source.h"
#include "platform/scene/camera.h"
#include "scenes/board/board_templates.h"
#include "scenes/effects/effect_templates.h"
#include "scenes/environment/environment.h"
#include "scenes/map/map.h"
#include "scenes/missions/missions.h"
#include "scenes/pages/game_pages.h"
#include "scenes/pages/lives_parts.h"
#include "scenes/pages/pages.h"
#include "scenes/pages/tab_bar.h"
#include "scenes/popups/popups.h"
#include "scenes/powerups/powerups.h"
#include "scenes/ranking/ranking_page.h"
#include "scenes/scenes.h"
#include "scenes/skinstore/skin_store.h"
#include "scenes/sorting_orders.h"
#include "scenes/store/store_page.h"
#include "screens/game/ui_game.h"
#include "screens/menu/ui_main_menu.h"
#include "screens/skinstore/skin_store_controller.h"
#include "screens/tabbar/tab_panel_manager.h"

namespace Scenes {
namespace {

MusicSource& Music() {
    GameObject& object = GameObject::Create("Music");
    auto& source = object.AddComponent<AudioSource>();
    source.clip = AudioClip::Load("music");
    source.playOnCreate = false;
    return object.AddComponent<MusicSource>();
}

struct MainCanvasParts {
    UIController& controller;
    PUUIController& powerUpBar;
};

MainCanvasParts MainCanvas() {
    RectTransform& root = RectTransform::Create("Main canvas");
    ScreenCanvas(root, SortingOrder::PAGES);
    auto& controller = root.Object().AddComponent<UIController>();

    // A strip at the bottom stays clear for the banner while the game may show one.
    controller.notchSaveArea.keepsBannerStrip = [] {
        const AdsSettings* ads = AdsManager::Settings();
        return ads && ads->bannerType != AdProvider::Disable && AdsManager::IsForcedAdEnabled();
    };

    // The gear of every page. Each page that shows the coins has its own counter in the same place: one
    // here would show through the menu's, which makes room for its button to the shop.
    RectTransform& topBar = Node(root, "Top bar");
    controller.notchSaveArea.safePanels.push_back(topBar);
    SettingsButton(topBar, {.size = {128, 128}, .anchor = Anchor::TOP_RIGHT, .at = {-100, -100}});

    // Later pages draw over earlier ones: the results over the level, and the settings over everything.
    AddLivesPanel& livesPanel = AddLivesPopup(root);
    UIMainMenu& menu = MainMenuPage(root, &livesPanel);
    UIGame& game = GamePage(root);
    LevelCompletePage(root);
    LevelFailedPage(root, &livesPanel);
    SkinStorePage(root);
    PUUIPurchasePanel& purchase = PowerUpPurchasePanel(root);
    PUUIController& bar = PowerUpBar(game, purchase);
    PowerUpUnlockPanel(root);
    StorePage(root);
    RankingPage(root);
    // Over every home page, so that a tab can always be reached.
    controller.tabPanelManager = TabBar(root);
    livesPanel.GetTransform().SetAsLastSibling();
    menu.challengeUI->GetTransform().SetAsLastSibling();
    menu.noAdsPopUp->GetTransform().SetAsLastSibling();
    menu.profileChangePopup->GetTransform().SetAsLastSibling();
    SettingsPage(root);
    TouchBlock(root);
    return {controller, bar};
}

/// The exit-side edge of the board, which leaves room beyond it for the dock and the bus lane in every
/// framing.
constexpr float BOARD_START_Z = -1.5f;

/// The controllers of the game. The game controller comes first, since it brings up the others in the order
/// that they depend on one another when it is created.
void ScriptsHolder(MusicSource& music, MainCanvasParts canvas, MapBehavior& map) {
    GameObject& holder = GameObject::Create("Scripts holder");
    auto& game = holder.AddComponent<GameController>();
    game.musicSource = music;
    game.uiController = canvas.controller;
    game.mapBehavior = map;

    auto& particles = holder.AddComponent<ParticlesController>();
    particles.particles.emplace_back("Poof", PoofPrefab());
    particles.particles.push_back(SlotHighlightParticle());
    Tutorials(holder, canvas.controller);
    PowerUps(holder, &canvas.powerUpBar);

    auto& tiles = holder.AddComponent<TileManager>();
    auto& level = holder.AddComponent<LevelController>();
    level.database = BoardDatabase(SpawnerAndWallElements(), SpecialEffectTemplates());
    level.tileManager = tiles;
    level.startZ = BOARD_START_Z;

    auto& skins = holder.AddComponent<SkinsController>();
    skins.handler.skinProviders = {EnvironmentSkinsCatalogue(), BusSkinsCatalogue()};
    holder.AddComponent<SkinStore::SkinStoreController>().database = SkinStoreCatalogue();
    holder.AddComponent<CurvatureManager>();
    holder.AddComponent<LivesManager>().data.fullText = Pellio::LanguageUtils::GetLocaleString("Lives_full");
    holder.AddComponent<Pellio::ChallengeManager>().database =
        LoadData<Pellio::ChallengeDatabase>("challenges.json");
}

} // namespace

void BuildGameScene() {
    // Where a level's framing puts it, so that the menu's flat view finds only sky from the first launch on,
    // as it does after a level.
    auto& camera = GameObject::Create("Main camera").AddComponent<Camera>();
    camera.Object().AddComponent<BoardCameraFit>();
    const CameraModeValues framing = CameraModeConstants::GetCameraModeValues(0, 0);
    camera.GetTransform().SetPosition({0, framing.Y, framing.Z});
    // Objects wake in the order they are made, and the game controller needs these two awake.
    MusicSource& music = Music();
    const MainCanvasParts canvas = MainCanvas();
    ScriptsHolder(music, canvas, LevelMap());
    DailyPopups();
    TutorialDescriptions();
}

} // namespace Scenes

#include "framework/audio/music_source.h"
#include "framework/startup/game_loading.h"
#include "framework/ui/pages/ui_controller.h"
#include "platform/scene/audio/audio_source.h"
#include "platform/scene/camera.h"
#include "scenes/pages/game_pages.h"
#include "scenes/pages/pages.h"
#include "scenes/scenes.h"
#include "scenes/sorting_orders.h"

namespace Scenes {
namespace {

/// Brings up the pages and the music, and lets the loading screen go.
class GameSceneSetup final : public Component {
public:
    Ref<UIController> uiController;
    Ref<MusicSource> musicSource;

    void WhenCreated() override {
        uiController->Init();
        musicSource->Init();
        musicSource->Activate();
        uiController->InitPages();
    }

    void WhenStarted() override { GameLoading::MarkAsReadyToHide(); }
};

MusicSource& Music() {
    GameObject& object = GameObject::Create("Music");
    auto& source = object.AddComponent<AudioSource>();
    source.clip = AudioClip::Load("music");
    source.playOnCreate = false;
    return object.AddComponent<MusicSource>();
}

UIController& MainCanvas() {
    RectTransform& root = RectTransform::Create("Main canvas");
    ScreenCanvas(root, SortingOrder::PAGES);
    auto& controller = root.Object().AddComponent<UIController>();

    Backdrop(root, "branding/loading");
    Picture(root, "branding/logo", {.size = {900, 420}, .at = {0, 470}});
    RectTransform& topBar = Node(root, "Top bar");
    controller.notchSaveArea.safePanels.push_back(topBar);
    CoinCounter(topBar, {.size = {280, 84}, .anchor = Anchor::TOP_LEFT, .at = {210, -96}});
    SettingsButton(topBar, {.size = {128, 128}, .anchor = Anchor::TOP_RIGHT, .at = {-100, -100}});

    SettingsPage(root);
    GamePages(root);
    return controller;
}

} // namespace

void BuildGameScene() {
    GameObject::Create("Main camera").AddComponent<Camera>();
    // Objects wake in the order they are made, and the set-up needs these two awake.
    MusicSource& music = Music();
    UIController& pages = MainCanvas();
    auto& setup = GameObject::Create("Scripts holder").AddComponent<GameSceneSetup>();
    setup.musicSource = music;
    setup.uiController = pages;
}

} // namespace Scenes

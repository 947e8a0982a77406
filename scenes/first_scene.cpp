/*
 * Sets up the objects of the starting scene: an `Initializer` with its list of modules, the smart
 * strings, the fonts and the loading screen. `BuildFirstScene` drives it. `InitSettings` gathers
 * the modules, some filled from JSON data files and some left at their defaults, and passes the
 * message, advert and rating canvases on as prefabs. The builders of the message canvas and the
 * loading screen work alike: they make the pieces with the kit, then store them in the fields of
 * the component that uses them.
 */
#include "framework/audio/audio_init_module.h"
#include "framework/currency/currency_init_module.h"
#include "framework/haptics/haptic_init_module.h"
#include "framework/language/persistent_font_manager.h"
#include "framework/language/smart_string_manager.h"
#include "framework/save/save_init_module.h"
#include "framework/startup/initializer.h"
#include "framework/startup/initializer_init_module.h"
#include "framework/startup/loading_graphics.h"
#include "framework/startup/screen_settings.h"
#include "framework/tween/tween_init_module.h"
#include "framework/ui/system_message.h"
#include "monetisation/ads/monetization_init_module.h"
#include "monetisation/review/rating_service.h"
#include "monetisation/services/service_init_modules.h"
#include "platform/core/json.h"
#include "scenes/kit/kit.h"
#include "scenes/pages/ad_dummy_canvas.h"
#include "scenes/pages/ad_network_canvas.h"
#include "scenes/pages/rate_app_popup.h"
#include "scenes/scenes.h"
#include "scenes/sorting_orders.h"

namespace Scenes {
namespace {

/// data/startup.json: the modules that have only a few values.
struct StartUpValues {
    SaveInitModule save;
    TweenInitModule tween;
    HapticInitModule haptic;
    ScreenSettings screen;
    AttributionInitModule attribution;

    // Names each member for the visitor. A module added to the struct has to be listed here too,
    // or the visitor never meets it.
    template <class Visitor>
    void Fields(Visitor& field) {
        field("save", save);
        field("tween", tween);
        field("haptic", haptic);
        field("screen", screen);
        field("attribution", attribution);
    }
};

void BuildMessageCanvas(RectTransform& root) {
    ScreenCanvas(root, SortingOrder::MESSAGES);
    auto& messages = root.Object().AddComponent<SystemMessage>();

    // The toast's centre is 480 units above the bottom edge, so at a height of 190 it spans 385 to
    // 575.
    const Image& toast =
        Panel(root, "ui/tile", {.size = {920, 190}, .anchor = Anchor::BOTTOM, .at = {0, 480}});
    toast.Object().name = "Toast";
    messages.messagePanelRectTransform = toast.GetRectTransform();
    messages.messageText = Label(toast, {}, 52, Fill({44, 20, 44, 36}), LabelStyle::Ink);
    messages.messageText->raycastTarget = true;

    // Made after the toast, so this dimmed layer and its card draw over it.
    const Image& blocker = Dim(root);
    blocker.Object().name = "Loading panel";
    const Image& card = Card(blocker, {.size = {780, 520}});
    Image& spinner = Picture(card, "ui/spinner", {.size = {170, 170}, .at = {0, 80}});
    spinner.color = Palette::SKY;
    // The whole dimmed layer is stored, not just the card: the card, spinner and status text are
    // its descendants, so switching this one object off hides them all.
    messages.loadingPanelObject = blocker.Object();
    messages.loadingIconRectTransform = spinner.GetRectTransform();
    messages.loadingStatusText = Label(card, {}, 56, {.size = {640, 150}, .at = {0, -100}}, LabelStyle::Ink);
}

// Takes the module by value, so a caller can either copy or move one in, and returns it as the
// base type that lets modules of different types share one list.
template <class Module>
std::shared_ptr<InitModule> Shared(Module module) {
    return std::make_shared<Module>(std::move(module));
}

ProjectInitSettings InitSettings() {
    const auto values = LoadData<StartUpValues>("startup.json");
    InitializerInitModule initializer;
    initializer.manualControlMode = true;
    initializer.systemMessagesPrefab = UIPrefab("System messages", BuildMessageCanvas);

    MonetizationInitModule monetization;
    monetization.settings = LoadData<MonetizationSettings>("monetization.json");
    monetization.dummyCanvasPrefab = UIPrefab("[ADS DUMMY CANVAS]", BuildAdDummyCanvas);
    monetization.networkCanvasPrefab = UIPrefab("[AD NETWORK CANVAS]", BuildAdNetworkCanvas);

    RatingServiceInitModule rating;
    rating.rateAppPrefab = UIPrefab(RateApp::OBJECT_NAME, BuildRateAppPopup);

    // `values` is const, so its modules are copied into the list. The three local modules are
    // moved and must not be used after this.
    return {{Shared(std::move(initializer)), Shared(values.save), Shared(values.tween),
             Shared(LoadData<AudioInitModule>("audio.json")), Shared(values.haptic),
             Shared(CurrencyInitModule()), Shared(values.screen), Shared(std::move(monetization)),
             Shared(AnalyticsServicesInitModule()), Shared(values.attribution), Shared(std::move(rating))}};
}

void BuildLoadingScreen() {
    RectTransform& root = RectTransform::Create("Loading screen");
    ScreenCanvas(root, SortingOrder::LOADING_SCREEN);
    auto& loading = root.Object().AddComponent<LoadingGraphics>();
    loading.canvasScaler = root.GetComponent<CanvasScaler>();
    // The backdrop comes first because later siblings draw over earlier ones: the logo and the
    // caption have to follow it.
    loading.backgroundImage = Backdrop(root, "branding/loading");
    loading.backgroundImage->raycastTarget = true;
    // A screen wider than the picture cuts it above and below, three parts sky to one part ground: so the
    // caption stays on the grass and the logo mostly over the sky.
    loading.backgroundImage->GetRectTransform().SetPivot({0.5f, 0.25f});
    // Centred 470 units above the middle of the screen, the logo's place spans 260 to 680, within
    // the 960 units of the reference screen's upper half.
    loading.logoImage = Picture(root, "branding/logo", {.size = {900, 420}, .at = {0, 470}});
    loading.loadingText = Label(root, {}, 76, {.size = {800, 120}, .anchor = Anchor::BOTTOM, .at = {0, 170}});
}

} // namespace

void BuildFirstScene() {
    GameObject::Create("Initializer").AddComponent<Initializer>().initSettings = InitSettings();
    GameObject::Create("Smart strings").AddComponent<SmartStringManager>();

    auto& fonts = GameObject::Create("Fonts").AddComponent<PersistentFontManager>();
    fonts.fontDatabase = FontDatabase::Load();
    fonts.logFontChanges = false;

    BuildLoadingScreen();
}

} // namespace Scenes

/*
 * Puts the desktop game together and runs it. The entry point calls Play, which makes the
 * application, registers the back ends with Services under their interface types, seeds the random
 * generator, starts the application with the scenes and runs frames until it has quit. The order
 * of registration matters where one back end is built from another. A standard exception that
 * escapes from this path is logged and turned into a failing exit code.
 */
#include "platform/application.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/resources.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_folders.h"
#include "platform/desktop/ffmpeg_video_decoder.h"
#include "platform/desktop/local_ad_network.h"
#include "platform/desktop/local_consent.h"
#include "platform/desktop/local_remote_config.h"
#include "platform/desktop/local_review.h"
#include "platform/desktop/local_store.h"
#include "platform/desktop/log_services.h"
#include "platform/desktop/openal_audio_device.h"
#include "platform/desktop/rumble_bridge.h"
#include "platform/desktop/sdl_window.h"
#include "platform/desktop/system_clock.h"
#include "platform/render/gl_render_device.h"
#include "platform/scene/sprite.h"
#include "scenes/consent/test_consent_form.h"
#include "scenes/scenes.h"
#include "scenes/store/test_purchase_sheet.h"

#include <random>

namespace {

using namespace Platform;

constexpr const char* STUDIO = "Pellio";
constexpr const char* TITLE = "Stavoro";

void ProvideBackEnds() {
    const Folders folders{FindDataFolder(), FindPersistentFolder(STUDIO, TITLE)};
    Services::Provide<Folders>(std::make_shared<Folders>(folders));
    Services::Provide<Clock>(std::make_shared<SystemClock>());
    Services::Provide<Device>(std::make_shared<DesktopDevice>());

    // Kept in a local because the render device is built on this same window, so the window has to
    // exist first.
    const auto window = std::make_shared<SdlWindow>(TITLE);
    window->SetIcon(*Sprite::Load("branding/app_icon"));
    Services::Provide<Window>(window);
    Services::Provide<RenderDevice>(std::make_shared<GlRenderDevice>(window));
    Services::Provide<AudioDevice>(OpenAlAudioDevice::Open());
    Services::Provide<VibratorBridge>(std::make_shared<RumbleBridge>());
    Services::Provide<VideoDecoder>(std::make_shared<FfmpegVideoDecoder>());

    auto store = std::make_shared<LocalStore>(LocalStore::LoadCatalogue("shop_test_store.json"));
    // The store and the consent service get their questions as callbacks into the scenes, so these
    // two back ends need not know the screens that ask them. Each callback is set before its
    // service is provided, so whoever fetches the service finds it ready to ask.
    store->askBuyer = Scenes::AskTestPurchase;
    Services::Provide<StoreService>(store);
    // Consent is asked as the strictest law asks it: in a form at the first launch, the answer kept.
    auto consent = std::make_shared<LocalConsent>();
    consent->formRequired = true;
    consent->askPlayer = Scenes::AskTestConsent;
    Services::Provide<ConsentService>(consent);
    // The outside services stand in locally: nothing here touches the network.
    constexpr std::chrono::milliseconds AD_ANSWER_DELAY{400};
    Services::Provide<AdNetworks>(std::make_shared<AdNetworks>(
        AdNetworks{std::make_shared<LocalAdNetwork>("MEDIATION", AD_ANSWER_DELAY),
                   std::make_shared<LocalAdNetwork>("MOBILE ADS", AD_ANSWER_DELAY)}));
    Services::Provide<AnalyticsService>(std::make_shared<LogAnalytics>());
    Services::Provide<AttributionService>(std::make_shared<LogAttribution>());
    Services::Provide<CrashReportingService>(std::make_shared<LogCrashReporting>());
    Services::Provide<RemoteConfigService>(std::make_shared<LocalRemoteConfig>());
    Services::Provide<ReviewService>(std::make_shared<LocalReview>());
    // Builds its token from the device's identifier, so the Device service must already have been
    // provided above.
    Services::Provide<MessagingService>(
        std::make_shared<LocalMessaging>("push-" + Services::Get<Device>().UniqueIdentifier()));
}

void Play() {
    Application application;
    ProvideBackEnds();
    // Replaces the shared generator before the scenes start, so that whatever they draw while
    // starting comes from this seed.
    Random() = RandomGenerator(std::random_device()());
    application.Start(Scenes::All());
    // Its time in the log against the moment of the launch tells how soon the player sees the game.
    application.Frame();
    Log::Info("The first frame is on the screen.");
    while (!application.HasQuit()) application.Frame();
}

} // namespace

// The handler sits outside Play, so by the time the error is logged the application has already
// been destroyed by unwinding. Exceptions that do not derive from std::exception are not caught
// here.
int main() {
    try {
        Play();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Log::Error("{} cannot run. {}", TITLE, error.what());
        return EXIT_FAILURE;
    }
}

/*
 * Plays the settings page as a user would: a simulated player taps it open, and the tests then
 * look at audio and haptic state, the map behind the page, the texts and the links that the device
 * was asked to open. The last test builds a single button by hand instead and tries it with
 * monetisation off. Opening and closing take time, so the waits between taps are part of what is
 * tested.
 */
#include "framework/audio/audio_controller.h"
#include "framework/haptics/haptic.h"
#include "monetisation/ads/ads_settings.h"
#include "platform/scene/sprite.h"
#include "platform/text/localization.h"
#include "platform/text/text.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "screens/settings/settings_buttons.h"
#include "tests/player/player.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

void OpenSettings(Player& player) {
    player.Tap("Settings");
    player.Wait(0.4s);
}

TEST(Settings, SwitchesShowTheirStateAndSurviveARelaunch) {
    Player player;
    OpenSettings(player);
    player.Tap("Music");
    player.Tap("Vibration");
    // Relaunching first makes the checks below read stored values, not ones left in memory. Sound
    // was never tapped, so its volume of 1 shows that the music switch mutes music alone.
    player.RelaunchAfter();

    EXPECT_EQ(AudioController::GetVolume(AudioType::Music), 0);
    EXPECT_EQ(AudioController::GetVolume(AudioType::Sound), 1);
    EXPECT_FALSE(Haptic::IsActive());

    OpenSettings(player);
    const auto switchOf = [&](const char* name) {
        return player.Find(name)->GetComponent<Image>()->sprite->name;
    };
    EXPECT_EQ(switchOf("Music"), "ui/switch_off");
    player.Tap("Music");
    EXPECT_EQ(switchOf("Music"), "ui/switch_on");
}

TEST(Settings, CloseByTheCrossOrByAPressOutsideEvenWhileStillOpening) {
    Player player;
    OpenSettings(player);
    player.Tap("Close");
    player.Wait(0.4s);
    EXPECT_FALSE(player.Sees("Settings page"));

    player.Tap("Settings");
    // A quarter of the time that OpenSettings allows, so the press lands while the page is still
    // opening.
    player.Wait(0.1s);
    player.TapAt({10, 500});
    player.Wait(0.4s);
    EXPECT_FALSE(player.Sees("Settings page"));
}

TEST(Settings, OverTheMenuItHoldsTheMapStillAndAPressOutsideOnlyClosesIt) {
    Player player;
    player.LeaveTheTutorial();
    const auto stopHeight = [&] {
        const RectTransform& rect = RectTransform::Of(*player.Find("Map level 1"));
        return LocalPointToScreen(rect, rect.GetRect().Center()).y;
    };
    // Eleven points 30 apart, from y 600 down to 300: the first presses, the rest move. The same
    // gesture serves twice: with the page open it counts as the press outside, and once closed it
    // drags the map.
    const auto drag = [&] {
        for (int step = 0; step <= 10; ++step) {
            const Vector2 point{40, 600.0f - 30.0f * float(step)};
            step == 0 ? player.Press(point) : player.MovePointer(point);
        }
        player.Release();
        player.Wait(1s);
    };
    const float before = stopHeight();

    OpenSettings(player);
    drag();
    EXPECT_FALSE(player.Sees("Settings page"));
    EXPECT_NEAR(stopHeight(), before, 1) << "the map moved behind the settings";

    drag();
    EXPECT_LT(stopHeight(), before - 20) << "and follows the finger once they are closed";
}

TEST(Settings, EveryLanguageHasItsWordsAndTheyFit) {
    for (const char* locale : {"en-GB", "es", "de-AT", "ru", "ar", "he", "ja"}) {
        Player player{{.locale = locale}};
        OpenSettings(player);
        for (const Text* text : player.Find("Settings page")->GetComponentsInChildren<Text>())
            EXPECT_TRUE(text->Fits() && !text->HasMissingGlyph()) << locale << ": " << text->GetText();
        // Compared with an empty list, not by size, so that a failure prints the missing keys.
        EXPECT_EQ(Localization::MissingKeys(), std::vector<std::string>{}) << locale;
    }
}

TEST(Settings, TheLinksOpenInTheBrowser) {
    Player player;
    OpenSettings(player);
    for (const char* link : {"Privacy", "Terms", "Help"}) player.Tap(link);
    EXPECT_EQ(player.device->openedLinks,
              (std::vector<std::string>{"https://stavoro.example/privacy", "https://stavoro.example/terms",
                                        "https://stavoro.example/help"}));
}

TEST(Settings, WithoutMonetisationThePolicyLinksHide) {
    Player player;
    // The link is filled in, so an empty one cannot be why the button hides. No frame runs before
    // the check, so hiding must happen while the component is added.
    Pellio::MonetizationSettings off;
    off.isModuleActive = false;
    off.privacyLink = "https://stavoro.example/privacy";
    Pellio::Monetization::Init(off);

    GameObject& privacy = GameObject::Create("Privacy");
    privacy.AddComponent<RectTransform>();
    privacy.AddComponent<Button>();
    privacy.AddComponent<Corvane::SettingsPrivacyButton>();
    EXPECT_FALSE(privacy.ActiveSelf());
}

} // namespace
} // namespace Testing

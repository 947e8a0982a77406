/*
 * Sends clouds of ten coin images from a button to a target and follows them by counting images,
 * sounds and callbacks. The fixture opens the save, the audio and the currencies, then registers
 * the clouds by name, which Spawn depends on. Its counter hangs under the panel, so destroying the
 * panel takes the target away too.
 */
#include "framework/audio/audio_init_module.h"
#include "framework/currency/currencies_controller.h"
#include "framework/effects/floating_cloud.h"
#include "framework/save/save_controller.h"
#include "platform/core/clock.h"
#include "platform/ui/image.h"
#include "tests/support/stage.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using namespace Corvane;

struct CoinCloud : testing::Test {
    Stage stage;
    RectTransform& panel = RectTransform::Create("panel");
    RectTransform& button = RectTransform::Create("button");
    RectTransform& counter = RectTransform::Create("counter", &panel);
    int callbacks = 0;

    CoinCloud() {
        SaveController::Init(0);
        LoadData<AudioInitModule>("audio.json").CreateComponent();
        CurrenciesController::Init(CurrenciesDatabase::Load());
        FloatingCloud().Init();
        button.SetPosition({-300, -500, 0});
        counter.SetPosition({400, 800, 0});
    }

    void Spawn(RectTransform& target) {
        FloatingCloud::SpawnCurrency("Coins", button, target, 10, "", [this] { ++callbacks; });
    }
};

TEST_F(CoinCloud, ScattersThenLandsCoinByCoinInRealTime) {
    // With game time stopped, the coins can move only if the cloud runs on real time.
    Time::SetTimeScale(0);
    Spawn(counter);
    stage.Wait(0.6s);
    const std::vector<Image*> coins = FindComponents<Image>();
    ASSERT_EQ(coins.size(), 10u);
    for (const Image* coin : coins)
        EXPECT_LE(glm::distance(coin->GetTransform().Position(), button.Position()), 200);

    ASSERT_TRUE(stage.WaitUntil([this] { return callbacks > 0; }, 1s));
    EXPECT_FALSE(FindComponents<Image>().empty()) << "the first coin calls back, not the last";
    stage.Frame(3);
    // A landing coin makes the target swell for a moment; it must be back at scale 1 once all have
    // landed.
    EXPECT_GT(counter.LocalScale().x, 1);

    stage.Wait(1s);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(stage.audio->Count("coin_appear"), 1);
    EXPECT_EQ(stage.audio->Count("coin_collect"), 10);
    EXPECT_NEAR(stage.audio->Played().back().started.pitch, 0.99, 1e-5);
    EXPECT_EQ(counter.LocalScale().x, 1);
    // Only the counter is left, so no coin stays behind under the panel.
    EXPECT_EQ(panel.ChildCount(), 1);
}

TEST_F(CoinCloud, OneThatIsCutShortGivesItsCoinsBack) {
    Spawn(counter);
    stage.Wait(0.3s);
    FloatingCloud::Unload();
    Spawn(counter);
    stage.Wait(0.3s);
    // The target dies with its parent in mid-flight, and the callback must then never come.
    Destroy(panel.Object());
    stage.Wait(2s);
    EXPECT_EQ(callbacks, 0);

    // The counter is gone, so the button is both start and target. Three spawns of ten share ten
    // images, inactive ones included, which shows that both interrupted clouds returned theirs.
    Spawn(button);
    EXPECT_EQ(FindComponents<Image>(Inactive::Include).size(), 10u);
}

TEST_F(CoinCloud, UnknownAndRepeatedNamesAreLogged) {
    FloatingCloud().Init();
    EXPECT_EQ(stage.log.TakeErrors("Cloud Coins already registered!"), 1);
    FloatingCloud::Clear();
    Spawn(counter);
    EXPECT_EQ(stage.log.TakeErrors("isn't registered!"), 1);
}

} // namespace
} // namespace Testing

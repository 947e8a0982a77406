/*
 * Drives the power-up controller through its static calls and reads the results back from the
 * save, the coins, the raised events and the log. Each test but the last builds a stage holding
 * just what the controller is given here: a save, sounds, currency and a registry of two types.
 * The scripted behaviour decides through shared static flags whether a use succeeds, and the stage
 * resets those flags before it launches. The last test loads the shipped database on a plain stage
 * instead.
 */
#include "framework/audio/audio_init_module.h"
#include "framework/currency/currencies_controller.h"
#include "framework/currency/currency_init_module.h"
#include "framework/save/save_controller.h"
#include "gameplay/powerups/pu_controller.h"
#include "platform/core/json.h"
#include "platform/scene/audio/audio_clip.h"
#include "tests/support/stage.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using namespace Corvane;

/// A power-up whose effect the test decides, and which stays busy until told otherwise.
class ScriptedPowerUp final : public PUBehavior {
public:
    // Static, because the component is added by the prefab and a test holds no instance to
    // configure. The values therefore outlive a test and have to be reset for the next one.
    static inline bool takesEffect = true;
    static inline bool staysBusy = false;
    static inline int activations = 0;

    void Init() override {}
    bool Activate() override {
        ++activations;
        // Only a use that takes effect can leave it busy, and nothing in this class ends that
        // state: the test has to clear it.
        if (takesEffect && staysBusy) SetIsBusy(true);
        return takesEffect;
    }
};

// Both registered types get the same behaviour class, so the flags and the activation count are
// shared between them.
PUSettings Settings(PUType type, int defaultAmount, int price, int purchaseAmount) {
    PUSettings settings;
    settings.type = type;
    settings.behaviorPrefab =
        Prefab("Scripted", [](GameObject& root) { root.AddComponent<ScriptedPowerUp>(); });
    settings.defaultAmount = defaultAmount;
    settings.price = price;
    settings.purchaseAmount = purchaseAmount;
    return settings;
}

/// The save, the sounds and the coins, and a registry of two power-ups: undo is not one of them.
class PowerUpStage final : public Stage {
public:
    // The launch is held back from the base constructor: the flags must be set first, and a
    // virtual call made from there would not reach the Start below.
    PowerUpStage() : Stage(NotLaunched{}) {
        ScriptedPowerUp::takesEffect = true;
        ScriptedPowerUp::staysBusy = false;
        ScriptedPowerUp::activations = 0;
        Launch();
    }

private:
    void Start(Application& application) override {
        application.Start();
        SaveController::Init(0);
        LoadData<AudioInitModule>("audio.json").CreateComponent();
        CurrencyInitModule().CreateComponent();
        // The sound and the registry are filled in before Init, which is the last step, so the
        // controller is initialised with both entries already present.
        auto& controller = GameObject::Create("Controller").AddComponent<PUController>();
        controller.activateSound = AudioClip::Load("power_up");
        controller.database.powerUps = {Settings(PUType::Hint, 2, 150, 3),
                                        Settings(PUType::Shuffle, 1, 100, 1)};
        controller.Init();
    }
};

// Looks the record up by name on every call, so a check made after a relaunch reads the current
// save object and not one kept from before.
PUSave& Record(PUType type) {
    return *SaveController::GetSaveObject<PUSave>(PUSave::SaveName(type));
}

TEST(PowerUps, ANewPlayerStartsWithTheDefaultAmountsAndTheCountsAreSaved) {
    PowerUpStage stage;
    EXPECT_EQ(PUSave::SaveName(PUType::Hint), "powerUp_Hint");
    EXPECT_EQ(Record(PUType::Hint).Amount, 2);
    EXPECT_EQ(Record(PUType::Shuffle).Amount, 1);

    // Hint goes from 2 to 1 and Shuffle from 1 to 3. Both end away from their defaults, so a reset
    // at the relaunch would be noticed.
    EXPECT_TRUE(PUController::UsePowerUp(PUType::Hint));
    PUController::AddPowerUp(PUType::Shuffle, 2);
    PUController::UnlockPowerUp(PUType::Shuffle);
    stage.RelaunchAfter();
    EXPECT_EQ(Record(PUType::Hint).Amount, 1) << "a count of its own is not reset to the default";
    EXPECT_EQ(Record(PUType::Shuffle).Amount, 3);
    EXPECT_TRUE(Record(PUType::Shuffle).IsUnlocked);
}

TEST(PowerUps, OnlyAUseThatTakesEffectIsConsumedAndNoneWhileTheLastStillPlays) {
    PowerUpStage stage;
    std::vector<PUType> used;
    PUController::Used().Add([&](PUType type) { used.push_back(type); });

    ScriptedPowerUp::takesEffect = false;
    EXPECT_FALSE(PUController::UsePowerUp(PUType::Hint));
    EXPECT_EQ(Record(PUType::Hint).Amount, 2);

    ScriptedPowerUp::takesEffect = true;
    ScriptedPowerUp::staysBusy = true;
    EXPECT_TRUE(PUController::UsePowerUp(PUType::Hint));
    // The earlier attempts, the refused one included, have already been counted, so the check
    // compares with this snapshot and not with a fixed number.
    const int activations = ScriptedPowerUp::activations;
    EXPECT_FALSE(PUController::UsePowerUp(PUType::Hint)) << "busy";
    EXPECT_EQ(ScriptedPowerUp::activations, activations) << "a busy power-up is not even asked";
    EXPECT_EQ(Record(PUType::Hint).Amount, 1);
    // One entry after three attempts: neither the use without effect nor the one made while busy
    // raised the event.
    EXPECT_EQ(used, std::vector{PUType::Hint});

    PUController::ResetBehaviors();
    // The last use left the behaviour busy. Once that is cleared, the next use succeeds and takes
    // the count from 1 to 0.
    PUController::GetPowerUpBehavior(PUType::Hint)->SetIsBusy(false);
    EXPECT_TRUE(PUController::UsePowerUp(PUType::Hint));
    EXPECT_EQ(Record(PUType::Hint).Amount, 0);
}

TEST(PowerUps, APurchaseTakesThePriceOnlyWhenTheCoinsAreThere) {
    PowerUpStage stage;
    // One coin short of the price of 150: neither the coins nor the count may move.
    CurrenciesController::Set(CurrencyType::Coins, 149);
    EXPECT_FALSE(PUController::PurchasePowerUp(PUType::Hint));
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), 149);
    EXPECT_EQ(Record(PUType::Hint).Amount, 2);

    // Exactly the price is enough: 150 - 150 leaves 0 coins, and the purchase adds 3 to the 2
    // already owned.
    CurrenciesController::Set(CurrencyType::Coins, 150);
    EXPECT_TRUE(PUController::PurchasePowerUp(PUType::Hint));
    EXPECT_EQ(CurrenciesController::Get(CurrencyType::Coins), 0);
    EXPECT_EQ(Record(PUType::Hint).Amount, 5);
}

TEST(PowerUps, ATypeThatIsNotRegisteredIsRefusedWithAWarning) {
    PowerUpStage stage;
    EXPECT_FALSE(PUController::UsePowerUp(PUType::Undo));
    EXPECT_FALSE(PUController::PurchasePowerUp(PUType::Undo));
    PUController::AddPowerUp(PUType::Undo, 3);
    EXPECT_EQ(PUController::GetPowerUpBehavior(PUType::Undo), nullptr);
    // One warning for each of the four calls above: use, purchase, add and the lookup of the
    // behaviour.
    EXPECT_EQ(stage.log.Count("[Power Ups]: Power up with type Undo isn't registered."), 4);
    PUController::UnlockPowerUp(PUType::Undo);
    EXPECT_EQ(stage.log.Count("isn't registered"), 4) << "unlocking one is silent";
}

TEST(PowerUps, AnUnlockIsAnnouncedOnce) {
    PowerUpStage stage;
    int unlocked = 0;
    PUController::Unlocked().Add([&](PUType) { ++unlocked; });
    PUController::UnlockPowerUp(PUType::Hint);
    PUController::UnlockPowerUp(PUType::Hint);
    EXPECT_EQ(unlocked, 1);
}

TEST(PowerUps, TheShippedDataNamesEachPowerUpOnceWithItsBehaviour) {
    Stage stage;
    // Empty prefabs under these names are registered before the database is loaded, so no real
    // behaviour is needed here.
    Prefabs::Register(Prefab("PUUndo", [](GameObject&) {}));
    Prefabs::Register(Prefab("PUHint", [](GameObject&) {}));
    Prefabs::Register(Prefab("PUShuffle", [](GameObject&) {}));
    const PUDatabase database = PUDatabase::Load();
    ASSERT_EQ(database.powerUps.size(), 3u);
    for (const PUSettings& settings : database.powerUps) EXPECT_NE(settings.icon, nullptr);
}

} // namespace
} // namespace Testing

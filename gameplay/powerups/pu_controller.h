#pragma once

#include "gameplay/powerups/pu_behavior.h"
#include "platform/core/event.h"

#include <span>

namespace Platform {
struct AudioClip;
}

namespace Corvane::Stavoro {

class PUUIController;

/// The registry of the power-ups: one behaviour for each configured power-up, made when the game scene
/// starts, with the player's counts in the records "powerUp_Undo", "powerUp_Hint" and "powerUp_Shuffle".
/// The bar of the in-level page, shop packs and season rewards use, buy and grant through it.
///
/// A type that is not registered is a warning, and then a refusal or nothing.
class PUController final : public Component {
public:
    using PowerUpCallback = Event<PUType>;

    PUDatabase database;
    const AudioClip* activateSound = nullptr;

    /// The bar that it reports to. The in-level page carries it.
    Ref<PUUIController> powerUpsUIController;

    /// Binds the records and makes the behaviours. Needs the save. Only the first call counts.
    void Init();

    /// Consumes one when the behaviour takes effect; refused while it is busy. The caller has made sure
    /// that there is one to use.
    static bool UsePowerUp(PUType type);

    /// With coins: false, and the store opens, when they are short.
    static bool PurchasePowerUp(PUType type);

    static void AddPowerUp(PUType type, int amount);
    static void SetPowerUpAmount(PUType type, int amount);
    static void ResetPowerUp(PUType type);
    static void ResetPowerUps();

    /// Marks it as presented by the unlock panel. It does not gate its use.
    static void UnlockPowerUp(PUType type);

    static PUBehavior* GetPowerUpBehavior(PUType type);

    /// Ends every effect; the level is being unloaded.
    static void ResetBehaviors();

    /// Every count to 999, or to 0; only while the game runs.
    static void GiveDebugAmount();
    static void ResetDebugAmount();

    /// In the order of the database; empty before `Init`.
    static std::span<PUBehavior* const> ActivePowerUps();
    static PUUIController* PowerUpsUIController();

    /// Nothing uses it; a behaviour may be kept here while it is chosen.
    static PUBehavior* SelectedPU();
    static void SetSelectedPU(PUBehavior* behavior);

    static PowerUpCallback& Used();
    static PowerUpCallback& Unlocked();

    static int Amount(PUType type);

private:
    void WhenDestroyed() override;
};

} // namespace Corvane::Stavoro

#include "gameplay/flow/game_controller.h"
#include "gameplay/powerups/pu_ui_controller.h"
#include "tools/gallery/gallery.h"

namespace Testing {
namespace {

using namespace Corvane;

const PUSettings& SettingsOf(PUType type) {
    return PUController::GetPowerUpBehavior(type)->Settings();
}

/// The first level teaches; it starts at once, with the pointer over the first passenger to tap.
void PointAtTheFirstPassenger(Player& player) {
    player.Wait(2s);
}

void OfferHints(Player& player) {
    player.Wait(2s);
    PUController::SetPowerUpAmount(PUType::Hint, 0);
    PUController::PowerUpsUIController()->PowerUpPurchasePanel().Show(SettingsOf(PUType::Hint));
    player.Wait(0.5s);
}

void OfferAShuffleForAVideo(Player& player) {
    player.Wait(2s);
    PUController::PowerUpsUIController()->PowerUpPurchasePanel().Show(SettingsOf(PUType::Shuffle));
    player.Wait(0.5s);
}

void PresentTheUndo(Player& player) {
    player.Wait(2s);
    PUUIUnlockPanel::Instance()->Show({&SettingsOf(PUType::Undo)});
    player.Wait(0.5s);
}

/// The twelfth level, past the opening of every power-up, just after a shuffle.
void ShuffleTheTwelfthLevel(Player& player) {
    player.Wait(1s);
    GameController::LoadLevel(11);
    player.Wait(1.5s);
    player.Tap("Shuffle");
    player.Wait(0.3s);
}

} // namespace

std::vector<GalleryState> PowerUpGalleryStates() {
    return {
        {"power_up_bar", ShuffleTheTwelfthLevel}, {"tutorial_pointer", PointAtTheFirstPassenger},
        {"power_up_purchase", OfferHints},        {"power_up_purchase_video", OfferAShuffleForAVideo},
        {"power_up_unlock", PresentTheUndo},
    };
}

} // namespace Testing

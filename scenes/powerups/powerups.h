#pragma once

// The power-ups and the tutorials of the game scene: their controllers, the bar on the in-level page, the
// purchase and unlock panels over the pages, the tutorial pointer's overlay and the advice over the board.

#include "gameplay/powerups/pu_ui_controller.h"
#include "gameplay/tutorial/tutorial_controller.h"
#include "scenes/kit/kit.h"

namespace Corvane {
class UIGame;
}

namespace Scenes {

/// The registry on the controller object, with the behaviours' templates and the power-ups' data. It
/// reports to `bar`, when there is one.
PUController& PowerUps(GameObject& holder, PUUIController* bar);

/// The bar of power-up buttons along the bottom of the in-level page's safe area, each named after its
/// power-up ("Undo", "Hint", "Shuffle"), with the message that rises over them after each use. The page
/// reaches it as its `powerUpsUIController`.
PUUIController& PowerUpBar(UIGame& page, PUUIPurchasePanel& purchasePanel);

/// Over the pages. The purchase panel's buttons are "Buy", "Watch", "Close" and "No thanks"; the unlock
/// panel's is "Got it".
PUUIPurchasePanel& PowerUpPurchasePanel(const Component& mainCanvas);
PUUIUnlockPanel& PowerUpUnlockPanel(const Component& mainCanvas);

/// The registry and the overlay that carries the pointer, named "Tutorial pointer".
TutorialController& Tutorials(GameObject& holder, const Component& mainCanvas);

/// Shows the level's advice over the board.
void TutorialDescriptions();

} // namespace Scenes

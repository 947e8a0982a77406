#pragma once

// The power-ups and the tutorials of the game scene: their controllers, the bar on the in-level page, the
// purchase and unlock panels over the pages, the tutorial pointer's overlay and the advice over the board.

#include "gameplay/powerups/pu_ui_controller.h"
#include "gameplay/tutorial/tutorial_controller.h"
#include "scenes/kit/kit.h"

namespace Scenes {

/// The registry on the controller object, with the behaviours' templates and the power-ups' data. It
/// reports to `bar`, when there is one.
PUController& PowerUps(GameObject& holder, PUUIController* bar);

/// Fills `node` with the bar of power-up buttons, each named after its power-up ("Undo", "Hint",
/// "Shuffle"), and the message that rises over them after each use.
PUUIController& PowerUpBar(RectTransform& node, PUUIPurchasePanel& purchasePanel);

/// Over the pages. The purchase panel's buttons are "Buy", "Watch", "Close" and "No thanks"; the unlock
/// panel's is "Got it".
PUUIPurchasePanel& PowerUpPurchasePanel(const Component& mainCanvas);
PUUIUnlockPanel& PowerUpUnlockPanel(const Component& mainCanvas);

/// The registry and the overlay that carries the pointer, named "Tutorial pointer".
TutorialController& Tutorials(GameObject& holder, const Component& mainCanvas);

/// Shows the level's advice over the board.
void TutorialDescriptions();

/// All of the above for the game scene: the controllers on `holder`, which the game controller brings up,
/// the panels over the pages, and the bar along the bottom of the in-level page, which must be under
/// `mainCanvas` already.
void PowerUpsAndTutorials(GameObject& holder, const Component& mainCanvas);

} // namespace Scenes

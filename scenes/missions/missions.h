#pragma once

#include "scenes/kit/kit.h"
#include "screens/missions/challenge_slider_controller.h"
#include "screens/missions/challenge_ui.h"

namespace Scenes {

/// The season's current mission as a bar, named "Mission slider": tapping it opens the list. The reward's
/// targets are left for the page that holds it to fill in.
ChallengeSliderController& MissionSlider(const Component& parent, const Place& place);

/// Over every page: takes all presses while the touch blocker has it on.
void TouchBlock(const Component& mainCanvas);

/// The list of the season's missions, named "Mission list"; it starts hidden.
ChallengeUI& MissionListPopup(const Component& parent);

} // namespace Scenes

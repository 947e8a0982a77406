#pragma once

#include "scenes/kit/kit.h"
#include "screens/lives/lives_widgets.h"

namespace Scenes {

/// The lives in a pill named "Lives": a heart with the count, the time to the next life, and with a
/// panel a "+" that opens it.
LivesIndicator& LivesCounter(const Component& parent, const Place& place, AddLivesPanel* panel);

/// The panel that gives a life for a video, named "Add lives panel"; inactive until it is shown.
AddLivesPanel& AddLivesPopup(const Component& mainCanvas);

} // namespace Scenes

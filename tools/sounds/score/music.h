#pragma once

#include "tools/sounds/synth/track.h"

namespace Synth {

/// The town's tune, mastered to loop: a marimba verse, a flute bridge, and the verse again with bells.
Track Music();

} // namespace Synth

#pragma once

#include "scenes/kit/kit.h"
#include "screens/profile/ui_profile_change.h"

namespace Scenes {

/// The profile popup, named "Profile popup": the name field "Name field", the avatars "Avatar N" in their
/// grid, and "Save". It starts hidden.
Pellio::UIProfileChange& ProfilePopup(const Component& parent);

} // namespace Scenes

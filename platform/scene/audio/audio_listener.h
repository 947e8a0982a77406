#pragma once

#include "platform/scene/game_object.h"

namespace Platform {

/// The ears: 3D sources are heard from its place and facing. With none, they are heard from the origin.
class AudioListener final : public Component {
public:
    /// The running listener that was enabled last; null when none runs.
    static AudioListener* Current();

    void WhenEnabled() override;
    void WhenDisabled() override;
};

} // namespace Platform

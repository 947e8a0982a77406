#pragma once

#include "gameplay/elements/level_element_behavior.h"

namespace Corvane::Stavoro {

/// Only occupies its cell: it blocks routes and is never tapped.
class WallElementBehavior final : public LevelElementBehavior {
public:
    void Unload() override {}
    bool IsPlayableElement() const override { return false; }
};

} // namespace Corvane::Stavoro

#pragma once

#include "framework/common.h"

namespace Corvane::Stavoro {

/// Something on the board that a press on the screen can reach. The board's tap input looks for it on the
/// very object that the ray hits.
class IClickableObject {
public:
    virtual ~IClickableObject() = default;
    virtual void OnObjectClicked() = 0;
};

} // namespace Corvane::Stavoro

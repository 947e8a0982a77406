#pragma once

#include "framework/common.h"
#include "platform/scene/component.h"

namespace Corvane {

/// A host for routines that must outlive pages and scenes: `CoroutineRunner::Instance().StartRoutine(...)`.
class CoroutineRunner final : public Component {
public:
    static CoroutineRunner& Instance();
};

} // namespace Corvane

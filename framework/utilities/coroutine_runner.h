#pragma once

#include "framework/common.h"
#include "platform/scene/component.h"

namespace Corvane {

/// A host for routines that must outlive pages and scenes: `CoroutineRunner::Instance().StartRoutine(...)`.
/// It lasts for the launch, so what it runs ends only when the launch does.
class CoroutineRunner final : public Component {
public:
    static CoroutineRunner& Instance();

    /// Calls `method` after `seconds` of real time, whatever the game's time scale: the ad handlers' load
    /// retries and delayed answers, which no page or level owns.
    static RoutineHandle CallAfterRealSeconds(float seconds, std::function<void()> method);
};

} // namespace Corvane

#pragma once

#include "framework/common.h"
#include "gameplay/powerups/pu_settings.h"
#include "platform/scene/game_object.h"

namespace Corvane::Stavoro {

/// A power-up that runs for a while and then ends by itself. None of the game's three has one; a
/// behaviour that had one would show it on its button.
class PUTimer {
public:
    /// Starts at once; `onCompleted` runs when `duration` seconds have passed, unless disabled first.
    PUTimer(Component& owner, float duration, SimpleCallback onCompleted);
    PUTimer(const PUTimer&) = delete;
    PUTimer& operator=(const PUTimer&) = delete;

    bool IsActive() const { return isActive; }

    /// From 0 at the start to 1 at the end.
    float State() const;

    /// The whole seconds that remain.
    std::string Seconds() const;

    void Disable();

private:
    float duration;
    float startTime;
    RoutineHandle delayedCall;
    bool isActive = true;
};

/// What one power-up does on the board. `Activate` answers whether it took effect; only then is the
/// power-up consumed. While its effect plays it is busy, and further uses are refused.
class PUBehavior : public Component {
public:
    virtual void Init() = 0;
    virtual bool Activate() = 0;

    /// Whether its button is shown in a level.
    virtual bool IsActive() const { return true; }
    virtual std::string GetFloatingMessage() const;

    /// Null for a power-up that does not run for a set time.
    virtual const PUTimer* GetTimer() const { return nullptr; }

    /// Ends whatever effect plays; the level is being unloaded.
    virtual void ResetBehavior() {}

    const PUSettings& Settings() const { return *settings; }
    bool IsBusy() const { return isBusy; }
    void SetIsBusy(bool busy);

    /// Whether its button has yet to show a change.
    bool IsDirty() const { return isDirty; }
    void SetDirty() { isDirty = true; }
    void OnRedrawn() { isDirty = false; }

    void InitializeSettings(PUSettings& powerUpSettings) { settings = &powerUpSettings; }

protected:
    PUSettings* settings = nullptr;

private:
    bool isBusy = false;
    bool isDirty = true;
};

} // namespace Corvane::Stavoro

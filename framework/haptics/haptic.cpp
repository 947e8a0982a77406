/*
 * Puts the player's vibration switch and the platform's vibrator behind static functions that
 * share one state. The switch starts out off, `Init` sets it from the save and readies the
 * wrapper, and `SetActive` changes both the switch and the save. A play reaches the wrapper only
 * while the switch is on and the platform has one.
 */
#include "framework/haptics/haptic.h"

#include "framework/haptics/haptic_wrapper.h"
#include "framework/save/save_controller.h"
#include "platform/core/launch.h"
#include "platform/core/log.h"

namespace Corvane {
namespace {

struct HapticSave final : ISaveObject {
    // The value a fresh save starts with, so a new player has vibration on.
    bool IsActive = true;

    template <class Visitor>
    void Fields(Visitor& field) {
        field("IsActive", IsActive);
    }
};

// Null where no `VibratorBridge` is registered, so each use of the wrapper has to check for it.
std::unique_ptr<BaseHapticWrapper> ChooseWrapper() {
    VibratorBridge* bridge = Services::Find<VibratorBridge>();
    return bridge ? std::make_unique<AndroidHapticWrapper>(*bridge) : nullptr;
}

struct HapticState {
    const std::unique_ptr<BaseHapticWrapper> wrapper = ChooseWrapper();
    HapticSave* save = nullptr;
    bool isActive = false;
    bool isInitialized = false;
    bool verboseLogging = false;
    Event<bool> stateChanged;
};

HapticState& State() {
    return Launch::State<HapticState>();
}

} // namespace

const HapticPattern Haptic::PATTERN_LIGHT{"light", {{.Intensity = 1, .Duration = 0.3f}}};

void Haptic::Init() {
    HapticState& state = State();
    state.save = SaveController::GetSaveObject<HapticSave>("haptic");
    state.isActive = state.save && state.save->IsActive;
    // The switch is read before this return, so it can be shown and changed even without a
    // wrapper.
    if (!state.wrapper) return Log::Warning("[Haptic]: Unsupported platform");

    state.isInitialized = true;
    state.wrapper->Init();
    state.wrapper->RegisterPattern(PATTERN_LIGHT);
}

bool Haptic::IsInitialized() {
    return State().isInitialized;
}

void Haptic::EnableVerboseLogging() {
    State().verboseLogging = true;
}

bool Haptic::VerboseLogging() {
    return State().verboseLogging;
}

bool Haptic::IsActive() {
    return State().isActive;
}

void Haptic::SetActive(bool active) {
    HapticState& state = State();
    state.isActive = active;
    if (state.save) state.save->IsActive = active;
    SaveController::MarkAsSaveIsRequired();
    if (state.verboseLogging) Log::Info("[Haptic]: Haptic state changed: {}", active ? "Active" : "Disabled");
    // Raised even if the value was already set, and last, so that listeners find the new state in
    // place.
    state.stateChanged.Raise(active);
}

Event<bool>& Haptic::StateChanged() {
    return State().stateChanged;
}

void Haptic::Play(float duration, float intensity) {
    if (IsActive() && duration > 0 && State().wrapper) State().wrapper->Play(duration, intensity);
}

void Haptic::Play(std::string_view patternID) {
    if (IsActive() && State().wrapper) State().wrapper->Play(patternID);
}

// Does not look at the switch, so a pattern registered while vibration is off can play once it is
// turned on.
void Haptic::RegisterPattern(const HapticPattern& pattern) {
    if (State().wrapper) State().wrapper->RegisterPattern(pattern);
}

} // namespace Corvane

#pragma once

#include "framework/common.h"
#include "framework/haptics/haptic_pattern.h"
#include "platform/services/vibrator_bridge.h"

#include <map>

namespace Corvane {

/// One platform's way to vibrate.
class BaseHapticWrapper {
public:
    virtual ~BaseHapticWrapper() = default;

    virtual void Init() = 0;
    virtual void Play(float duration, float intensity) = 0;
    virtual void Play(std::string_view patternID) = 0;
    virtual void RegisterPattern(const HapticPattern& pattern) = 0;

protected:
    /// Only with verbose logging.
    static void Log(std::string_view message);

    /// A failure is logged and goes no further: the game does without the vibration.
    static void Try(const SimpleCallback& action, std::string_view errorMessage);
};

/// Drives the system vibrator, with amplitudes where its API level has them.
class AndroidHapticWrapper final : public BaseHapticWrapper {
public:
    explicit AndroidHapticWrapper(VibratorBridge& bridge) : bridge(bridge) {}

    void Init() override;
    void Play(float duration, float intensity) override;
    void Play(std::string_view patternID) override;

    /// The first pattern of an ID stays.
    void RegisterPattern(const HapticPattern& pattern) override;

private:
    /// Steps of so many milliseconds, each with its amplitude.
    struct AndroidHapticPattern {
        std::vector<int64_t> Pattern;
        std::vector<int> Amplitudes;
    };

    bool HasEffects() const { return sdkVersion >= VibratorBridge::EFFECTS_API_LEVEL; }

    VibratorBridge& bridge;
    VibratorBridge* vibrationService = nullptr; ///< The bridge, once it has found a vibrator.
    int sdkVersion = 0;
    std::map<int32_t, AndroidHapticPattern> registeredPatterns;
};

} // namespace Corvane

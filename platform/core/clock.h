#pragma once

#include <cstdint>

namespace Platform {

/// The only source of time. Its readings may be taken from any thread.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds from an arbitrary moment; never goes back.
    virtual double Seconds() const = 0;

    /// The calendar time, which the player can change: 100 ns ticks since 1970-01-01 UTC.
    virtual int64_t UnixTicks() const = 0;

    /// How far local time is ahead of UTC at that moment; by default, in the system's time zone.
    virtual int UtcOffsetSeconds(int64_t unixSeconds) const;

    static constexpr int64_t TICKS_PER_SECOND = 10'000'000;
};

/// Time as the frame sees it. "Scaled" time follows the time scale; "unscaled" time does not.
class Time {
public:
    static constexpr float FIXED_DELTA_TIME = 0.02f;

    /// A longer frame counts as this long, so that a stall or a pause does not make things jump.
    static constexpr float MAX_DELTA_TIME = 1.0f / 3;

    /// The length of this frame, or of the fixed step while one runs.
    static float DeltaTime();
    static float UnscaledDeltaTime();

    /// The sum of all frames so far.
    static double GameTime();
    static double UnscaledTime();

    /// Read from the clock at this moment, pauses and stalls included.
    static double RealtimeSinceStartup();

    static int FrameCount();
    static float TimeScale();
    static void SetTimeScale(float scale);

private:
    friend class Application;

    static void Start();
    static void BeginFrame();

    /// Enters the next fixed step that this frame owes; false, and back in the frame, when none is left.
    static bool NextFixedStep();
};

} // namespace Platform

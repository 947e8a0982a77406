/*
 * Keeps the frame's time, measured with the `Clock` service. `Start` sets the zero point,
 * `BeginFrame` advances the frame, and `NextFixedStep` is then called until it returns false, so
 * that fixed steps catch up with scaled time. While a step runs, the delta getters answer for the
 * step and not for the frame.
 */
#include "platform/core/clock.h"

#include "platform/core/launch.h"

#include <algorithm>
#include <ctime>

namespace Platform {
namespace {

struct TimeState {
    double startedAt = 0;
    double lastFrameAt = 0;
    double gameTime = 0;
    double unscaledTime = 0;
    double fixedTime = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    int frameCount = 0;
    bool inFixedStep = false;
};

TimeState& State() {
    return Launch::State<TimeState>();
}

} // namespace

int Clock::UtcOffsetSeconds(int64_t unixSeconds) const {
    const std::time_t moment = unixSeconds;
    std::tm local{};
    // `localtime_r` need not look at the time zone settings itself, so they are loaded here first.
    tzset();
    return localtime_r(&moment, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

float Time::DeltaTime() {
    return State().inFixedStep ? FIXED_DELTA_TIME : State().delta;
}

float Time::UnscaledDeltaTime() {
    const TimeState& state = State();
    // At scale 0.5 a step of 0.02 game seconds stands for 0.04 unscaled ones; at scale 0 the
    // frame's length is used, which avoids the division.
    return state.inFixedStep && state.scale > 0 ? FIXED_DELTA_TIME / state.scale : state.unscaledDelta;
}

double Time::GameTime() {
    return State().gameTime;
}

double Time::UnscaledTime() {
    return State().unscaledTime;
}

double Time::RealtimeSinceStartup() {
    return Services::Get<Clock>().Seconds() - State().startedAt;
}

int Time::FrameCount() {
    return State().frameCount;
}

float Time::TimeScale() {
    return State().scale;
}

void Time::SetTimeScale(float scale) {
    State().scale = std::max(scale, 0.0f);
}

void Time::Start() {
    State().startedAt = State().lastFrameAt = Services::Get<Clock>().Seconds();
}

void Time::BeginFrame() {
    TimeState& state = State();
    const double now = Services::Get<Clock>().Seconds();
    state.unscaledDelta = std::clamp(static_cast<float>(now - state.lastFrameAt), 0.0f, MAX_DELTA_TIME);
    state.delta = state.unscaledDelta * state.scale;
    // The true time is kept, so what the clamp cut off is dropped and not made up in later frames.
    state.lastFrameAt = now;
    state.unscaledTime += state.unscaledDelta;
    state.gameTime += state.delta;
    ++state.frameCount;
}

bool Time::NextFixedStep() {
    TimeState& state = State();
    // With 0.05 s of game time and no steps taken yet, two steps run, to 0.02 and 0.04; the
    // remaining 0.01 waits for a later frame.
    state.inFixedStep = state.fixedTime + FIXED_DELTA_TIME <= state.gameTime;
    if (state.inFixedStep) state.fixedTime += FIXED_DELTA_TIME;
    return state.inFixedStep;
}

} // namespace Platform

/*
 * Reads the standard clocks: the steady one for elapsed seconds, the system one for Unix time.
 */
#pragma once

#include "platform/core/clock.h"

#include <chrono>

namespace Platform {

class SystemClock final : public Clock {
public:
    double Seconds() const override {
        // The starting point is arbitrary, so only differences between readings mean anything.
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }

    int64_t UnixTicks() const override {
        using Ticks = std::chrono::duration<int64_t, std::ratio<1, TICKS_PER_SECOND>>;
        return std::chrono::floor<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count();
    }
};

} // namespace Platform

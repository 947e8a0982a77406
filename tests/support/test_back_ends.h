#pragma once

#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/services/device.h"
#include "platform/services/window.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace Testing {

using namespace Platform;

/// Moves only when told to. It starts on Wednesday 2025-03-05 at 10:00 UTC.
class ManualClock final : public Clock {
public:
    double Seconds() const override { return seconds; }
    int64_t UnixTicks() const override { return calendarBase + std::llround(seconds * TICKS_PER_SECOND); }
    int UtcOffsetSeconds(int64_t) const override { return utcOffsetSeconds; }

    /// The time zone, which is UTC whatever the machine's is.
    std::atomic<int> utcOffsetSeconds = 0;

    void Advance(double by) { seconds += by; }

    /// As a player changing the date would: the steady reading does not notice.
    void ShiftCalendar(double by) { calendarBase += std::llround(by * TICKS_PER_SECOND); }
    void SetUnixSeconds(int64_t unixSeconds) { calendarBase += unixSeconds * TICKS_PER_SECOND - UnixTicks(); }

private:
    std::atomic<double> seconds = 0;
    std::atomic<int64_t> calendarBase = 1'741'168'800 * TICKS_PER_SECOND;
};

class TestWindow final : public Window {
public:
    Vector2Int size{540, 960};
    Insets notch;
    RefreshRate refreshRate{60, 1};
    int targetFrameRate = 0;
    int sleepTimeout = 0;
    bool isTextInputActive = false;
    std::deque<WindowEvent> events;

    std::optional<WindowEvent> NextEvent() override;
    Vector2Int Size() const override { return size; }
    Rect SafeArea() const override;
    float Dpi() const override { return 160; }
    RefreshRate GetRefreshRate() const override { return refreshRate; }
    void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate = framesPerSecond; }
    void SetSleepTimeout(int seconds) override { sleepTimeout = seconds; }
    void SetTextInput(bool active) override { isTextInputActive = active; }
};

class TestDevice final : public Device {
public:
    std::string locale = "en-US";
    std::vector<std::string> openedLinks;

    std::string Model() const override { return "Test device"; }
    std::string UniqueIdentifier() const override { return "0123456789abcdef"; }
    std::string SystemLocale() const override { return locale; }

private:
    void OpenWebAddress(const std::string& url) override { openedLinks.push_back(url); }
};

/// Keeps the log while it exists. An error that nobody has taken by the end fails the test.
class LogRecorder final : public LogSink {
public:
    LogRecorder();
    ~LogRecorder();

    void Write(LogLevel level, std::string_view message) override;

    /// How many lines of any level contain `text`.
    int Count(std::string_view text) const;

    /// Accepts the errors so far that contain `text` as expected, and says how many there were.
    int TakeErrors(std::string_view text);

    /// Accepts every error so far and returns them.
    std::vector<std::string> TakeAllErrors();

private:
    mutable std::mutex mutex;
    std::vector<std::string> lines;
    std::vector<std::string> errors;
    LogSink* previous;
};

/// A fresh folder that is removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;

    const std::string& Path() const { return path; }

private:
    std::string path;
};

} // namespace Testing

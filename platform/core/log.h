#pragma once

#include <fmt/core.h>

#include <exception>
#include <string_view>

namespace Platform {

enum class LogLevel { Info, Warning, Error };

/// Takes the log over from the terminal for as long as it exists. Calls to `Write` never overlap.
class LogSink {
public:
    virtual void Write(LogLevel level, std::string_view message) = 0;

protected:
    ~LogSink() = default;
};

/// The log, usable from any thread and outside a launch. It goes to standard error unless redirected.
namespace Log {

void Write(LogLevel level, std::string_view message);

/// Sends the log to `sink`, or back to the terminal for null, and returns the sink it replaces.
LogSink* Redirect(LogSink* sink);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

} // namespace Log
} // namespace Platform

/*
 * Sends each message either to the sink that Redirect has installed or to a logger on standard
 * error. Both share one lazily built object, whose mutex is held for writing as well as swapping.
 */
#include "platform/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>
#include <utility>

namespace Platform {
namespace {

struct Destination {
    // The terminal's sink is the single-threaded kind and relies on this lock.
    std::mutex mutex;
    LogSink* sink = nullptr;
    spdlog::logger terminal{"", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
};

Destination& TheDestination() {
    static Destination destination;
    return destination;
}

spdlog::level::level_enum TerminalLevel(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return spdlog::level::info;
    case LogLevel::Warning: return spdlog::level::warn;
    default: return spdlog::level::err;
    }
}

} // namespace

void Log::Write(LogLevel level, std::string_view message) {
    Destination& destination = TheDestination();
    const std::lock_guard lock(destination.mutex);
    if (destination.sink)
        destination.sink->Write(level, message);
    else
        destination.terminal.log(TerminalLevel(level), message);
}

// Waits for any write in progress, so once this returns no thread is still inside the old sink.
LogSink* Log::Redirect(LogSink* sink) {
    Destination& destination = TheDestination();
    const std::lock_guard lock(destination.mutex);
    return std::exchange(destination.sink, sink);
}

} // namespace Platform

/*
 * Gives tests a window with a queue of events, a log they can question and a folder on disk. The
 * recorder takes over the log while it exists and keeps errors apart from the lines, so that those
 * nobody took fail the test at its end.
 */
#include "tests/support/test_back_ends.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <utility>

namespace Testing {

std::optional<WindowEvent> TestWindow::NextEvent() {
    if (events.empty()) return {};
    WindowEvent event = std::move(events.front());
    events.pop_front();
    return event;
}

Rect TestWindow::SafeArea() const {
    // The right and top insets count from the far corner: a top inset of 60 on 540 x 960 ends the
    // area at a height of 900.
    return Rect::FromCorners({notch.left, notch.bottom}, Vector2(size) - Vector2(notch.right, notch.top));
}

LogRecorder::LogRecorder() : previous(Log::Redirect(this)) {}

LogRecorder::~LogRecorder() {
    // Restored first, so that later messages don't reach a recorder that is going away.
    Log::Redirect(previous);
    for (const std::string& error : errors) ADD_FAILURE() << "Unexpected error in the log: " << error;
}

void LogRecorder::Write(LogLevel level, std::string_view message) {
    const std::lock_guard lock(mutex);
    lines.emplace_back(message);
    if (level == LogLevel::Error) errors.emplace_back(message);
}

int LogRecorder::Count(std::string_view text) const {
    const std::lock_guard lock(mutex);
    return int(std::ranges::count_if(lines, [&](const auto& line) { return line.find(text) != line.npos; }));
}

int LogRecorder::TakeErrors(std::string_view text) {
    const std::lock_guard lock(mutex);
    // Only `errors` shrinks; Count still finds the messages in `lines`.
    return int(std::erase_if(errors, [&](const auto& error) { return error.find(text) != error.npos; }));
}

std::vector<std::string> LogRecorder::TakeAllErrors() {
    const std::lock_guard lock(mutex);
    return std::exchange(errors, {});
}

TemporaryFolder::TemporaryFolder() : path(std::filesystem::temp_directory_path() / "stavoro-XXXXXX") {
    // mkdtemp replaces the X's in place, so `path` then holds the real name.
    if (!mkdtemp(path.data())) throw std::runtime_error("Cannot create " + path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // With an error code it reports failure without throwing, which a destructor must not do.
    std::filesystem::remove_all(path, ignored);
}

} // namespace Testing

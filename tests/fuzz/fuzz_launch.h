#pragma once

// What each reader's fuzz target stands on: a launch with the shipped data, a persistent folder of its own
// that starts empty for every input, a clock that stands still, and a log that goes nowhere. A reader
// may refuse an input, by an exception of its own kind or by logging, but must not crash, hang or leak.

#include "platform/core/clock.h"
#include "platform/core/files.h"
#include "platform/core/launch.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/services/device.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Fuzzing {

using namespace Platform;

/// Wednesday 2025-03-05 at 10:00 UTC, for ever.
class StillClock final : public Clock {
public:
    double Seconds() const override { return 0; }
    int64_t UnixTicks() const override { return int64_t{1'741'168'800} * TICKS_PER_SECOND; }
    int UtcOffsetSeconds(int64_t) const override { return 0; }
};

/// An English-speaking device that opens nothing.
class QuietDevice final : public Device {
public:
    std::string Model() const override { return "Fuzzing"; }
    std::string UniqueIdentifier() const override { return "0123456789abcdef"; }
    std::string SystemLocale() const override { return "en-US"; }

private:
    void OpenWebAddress(const std::string&) override {}
};

class Silence final : public LogSink {
public:
    void Write(LogLevel, std::string_view) override {}
};

/// One launch for one input.
class FuzzLaunch {
public:
    /// A fresh launch starts with an empty persistent folder; another keeps what the last one left. The
    /// shipped data come from `data`, the repository's own unless a target gives a folder of its own.
    explicit FuzzLaunch(bool fresh = true, const std::string& data = STAVORO_DATA_FOLDER)
        : previous(Log::Redirect(&silence)) {
        std::error_code ignored;
        if (fresh) std::filesystem::remove_all(Folder(), ignored);
        std::filesystem::create_directories(Folder());
        Services::Provide<Folders>(std::make_shared<Folders>(Folders{data, Folder()}));
        Services::Provide<Clock>(std::make_shared<StillClock>());
        Services::Provide<Device>(std::make_shared<QuietDevice>());
    }
    ~FuzzLaunch() {
        launch.JoinWorkers();
        Log::Redirect(previous);
    }
    FuzzLaunch(const FuzzLaunch&) = delete;

    /// A folder of the process's own beside the persistent one, kept across launches; the same name gives
    /// the same folder.
    static std::string ScratchFolder(std::string_view name) { return Base() + "/" + std::string(name); }

    /// Puts a player's file in place, by its name in the persistent folder.
    static void Place(std::string_view name, std::string_view content) {
        Files::WriteAtomically(Files::PersistentPath(name), content);
    }

private:
    /// One per process, so that targets may run side by side; in memory where the machine has a place
    /// for that, since every write of the game syncs its file to the disk. Removed when the process ends.
    static const std::string& Base() {
        struct Removed {
            std::string path;
            ~Removed() {
                std::error_code ignored;
                std::filesystem::remove_all(path, ignored);
            }
        };
        static const Removed base{[] {
            const std::filesystem::path memory = "/dev/shm";
            const std::filesystem::path root =
                std::filesystem::is_directory(memory) ? memory : std::filesystem::temp_directory_path();
            return (root / ("stavoro-fuzz-" + std::to_string(getpid()))).string();
        }()};
        return base.path;
    }

    static std::string Folder() { return Base() + "/persistent"; }

    Silence silence;
    LogSink* previous;
    Launch launch;
};

/// Splits an input into a leading choice and the rest.
inline std::pair<uint8_t, std::string_view> Choice(const uint8_t* data, size_t size) {
    if (size == 0) return {0, {}};
    return {data[0], std::string_view(reinterpret_cast<const char*>(data + 1), size - 1)};
}

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// A property of every reader that holds or the target stops with the input that broke it.
inline void Require(bool holds) {
    if (!holds) std::abort();
}

} // namespace Fuzzing

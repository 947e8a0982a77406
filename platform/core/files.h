#pragma once

#include "platform/core/log.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Platform {

class FileError : public std::runtime_error {
public:
    explicit FileError(const std::string& message, int code = 0) : std::runtime_error(message), code(code) {}

    /// The system's error number, or 0.
    int code = 0;
};

/// The player's files, by full path, from any thread. An operation that fails throws a `FileError`.
namespace Files {

/// The full path of a file in the persistent folder.
std::string PersistentPath(std::string_view name);

bool Exists(const std::string& path);
std::string Read(const std::string& path);

/// How every file is written: temporary file, sync, rename. Whatever fails, and whenever the power goes,
/// the file is either the old one or the new one, whole. Writes to one path must not overlap.
void WriteAtomically(const std::string& path, std::string_view content);

/// A missing file is no failure.
void Delete(const std::string& path);

/// Makes the folder and its parents, as far as they are missing.
void CreateFolder(const std::string& path);

/// What a reader found of a player's file.
enum class Found {
    Nothing,   ///< There is no such file.
    Taken,     ///< Read and taken.
    KeptAside, ///< Read and found malformed, or a folder where folders count as damage: moved out of the
               ///< next write's way, to "<path>.damaged" or "<path>.damaged.2" and on where that is taken,
               ///< so that every copy is kept (past the last number the last copy is replaced and the
               ///< oldest stay); the reader starts afresh and may write the file anew.
    LeftAlone, ///< Not read (no permission, an input or output error, a folder, a file that vanished): left
               ///< as it is, since it may hold good progress, and the reader must not write over it in
               ///< this launch.
};

/// How one reader of the player's files reports them.
struct PlayerFileRules {
    std::string_view what;            ///< Names the file in the log, as "The preferences".
    LogLevel level = LogLevel::Error; ///< Of the one line that a damaged or unread file logs.
    bool folderIsDamage = true;       ///< Whether a folder in the file's place is kept aside.
};

/// The one way that the player's files are read. `take` turns the text into the reader's value and
/// throws, with its reason, on a text that it cannot take. Logs one line, naming the path and what was
/// wrong, for a file kept aside or left alone; nothing for one that was taken or is missing.
Found ReadPlayerFile(const std::string& path, const std::function<void(const std::string&)>& take,
                     const PlayerFileRules& rules);

/// In the clock's calendar ticks; none for a missing file.
std::optional<int64_t> LastWriteUnixTicks(const std::string& path);

} // namespace Files
} // namespace Platform

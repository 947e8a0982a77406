#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Platform {

class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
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

/// Moves an unreadable file to "<path>.damaged", out of the next write's way. It logs instead of throwing.
void KeepAside(const std::string& path);

/// In the clock's calendar ticks; none for a missing file.
std::optional<int64_t> LastWriteUnixTicks(const std::string& path);

} // namespace Files
} // namespace Platform

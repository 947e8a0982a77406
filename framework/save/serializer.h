#pragma once

#include "framework/save/global_save.h"

namespace Corvane {

/// Saves as files in the persistent data folder ("PDP").
class Serializer {
public:
    /// Takes the folder's path on the main thread; after that any thread may use the rest.
    static void Init();

    /// Replaces the file atomically. Throws a `FileError` on failure, leaving the old file whole, and on a
    /// file that is left alone.
    static void Serialize(const GlobalSave& save, const std::string& fileName);

    /// A missing file gives a fresh save and a warning. A malformed one gives a fresh save and an error,
    /// and is kept aside by `Files::ReadPlayerFile`. One that cannot be read at all (no permission, an input
    /// or output error, a folder) gives a fresh save and an error, and is left alone: `Serialize` refuses
    /// to write over it for the rest of the launch.
    static GlobalSave Deserialize(const std::string& fileName);

    /// Whether the file could not be read in this launch, and so is not to be written.
    static bool IsLeftAlone(const std::string& fileName);

    static bool FileExistsAtPDP(const std::string& fileName);
    static bool FileExistsAtPath(const std::string& path);
    static void DeleteFileAtPDP(const std::string& fileName);
    static void DeleteFileAtPath(const std::string& path);
};

} // namespace Corvane

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// Where the game's files are. Provided as a service before anything is read.
struct Folders {
    std::string data;       ///< The shipped, read-only files.
    std::string persistent; ///< The player's files.
};

/// The shipped files, by their path under data/.
class Resources {
public:
    static std::string PathOf(std::string_view file);
    static bool Exists(std::string_view file);

    /// The whole file. Throws a `DataError` when it cannot be read.
    static std::string Read(std::string_view file);

    /// The files and folders directly in `folder`, sorted, each as a path under data/.
    static std::vector<std::string> List(std::string_view folder);
};

} // namespace Platform

#pragma once

#include <string>

namespace Platform {

/// The nearest data/ beside or above the executable, whatever the working directory. Throws a `DataError`
/// when there is none.
std::string FindDataFolder();

/// The user's folder for that game, made if need be. Throws when it cannot be.
std::string FindPersistentFolder(const std::string& studio, const std::string& game);

} // namespace Platform

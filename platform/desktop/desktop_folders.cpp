#include "platform/desktop/desktop_folders.h"

#include "platform/core/errors.h"

#include <SDL.h>

#include <filesystem>

namespace Platform {
namespace {

/// Takes over a path that SDL allocated, and drops the separator that it ends in.
std::filesystem::path Adopt(char* folder, const std::string& what) {
    if (!folder) throw std::runtime_error("Could not find " + what + " (" + SDL_GetError() + ")");
    const std::filesystem::path path = folder;
    SDL_free(folder);
    return path.parent_path();
}

} // namespace

std::string FindDataFolder() {
    const auto home = Adopt(SDL_GetBasePath(), "the program's own folder");
    for (auto folder = home; folder.has_relative_path(); folder = folder.parent_path())
        if (std::filesystem::is_directory(folder / "data/sprites")) return folder / "data";
    throw DataError("data/", "", "the folder is not in " + home.string() + " or in any folder above it");
}

std::string FindPersistentFolder(const std::string& studio, const std::string& game) {
    return Adopt(SDL_GetPrefPath(studio.c_str(), game.c_str()), "a folder for saved games");
}

} // namespace Platform

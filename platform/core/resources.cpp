#include "platform/core/resources.h"

#include "platform/core/errors.h"
#include "platform/core/launch.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Platform {

std::string Resources::PathOf(std::string_view file) {
    return Services::Get<Folders>().data + "/" + std::string(file);
}

bool Resources::Exists(std::string_view file) {
    std::error_code ignored;
    return std::filesystem::exists(PathOf(file), ignored);
}

std::string Resources::Read(std::string_view file) {
    std::ifstream stream(PathOf(file), std::ios::binary);
    if (!stream) throw DataError(std::string(file), "", "the file is missing or cannot be read");
    std::ostringstream content;
    content << stream.rdbuf();
    return std::move(content).str();
}

std::vector<std::string> Resources::List(std::string_view folder) {
    std::vector<std::string> files;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(PathOf(folder), ignored))
        files.push_back(std::string(folder) + "/" + entry.path().filename().string());
    std::ranges::sort(files);
    return files;
}

} // namespace Platform

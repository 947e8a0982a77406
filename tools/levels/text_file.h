#pragma once

#include <string>

namespace LevelAuthoring {

/// Both throw std::runtime_error, naming the file, when it cannot be read or written.
std::string ReadText(const std::string& path);
void WriteText(const std::string& path, const std::string& text);

} // namespace LevelAuthoring

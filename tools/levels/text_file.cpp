/*
 * Moves whole text files to and from strings in a single call.
 */
#include "tools/levels/text_file.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace LevelAuthoring {

std::string ReadText(const std::string& path) {
    std::ifstream file{path};
    if (!file) throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void WriteText(const std::string& path, const std::string& text) {
    std::ofstream file{path};
    // The flush sits inside the test so that a failed write throws here and does not vanish in the
    // destructor.
    if (!(file << text << std::flush)) throw std::runtime_error("cannot write " + path);
}

} // namespace LevelAuthoring

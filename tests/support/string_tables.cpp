/*
 * Makes a second data folder inside the stage's temporary one, with links to everything shipped
 * except `strings`, and writes the given tables there instead.
 */
#include "tests/support/string_tables.h"

#include "platform/core/launch.h"
#include "platform/core/resources.h"

#include <filesystem>
#include <fstream>

namespace Testing {

void UseStringTables(const Stage& stage, const std::map<std::string, std::string>& files) {
    namespace fs = std::filesystem;
    std::string& dataFolder = Services::Get<Folders>().data;
    const fs::path copy = fs::path(stage.folder.Path()) / "data";

    fs::create_directories(copy);
    for (const fs::directory_entry& shipped : fs::directory_iterator(dataFolder))
        if (shipped.path().filename() != "strings")
            fs::create_symlink(shipped, copy / shipped.path().filename());
    for (const auto& [name, json] : files) {
        const fs::path file = copy / "strings" / name;
        fs::create_directories(file.parent_path());
        std::ofstream(file) << json;
    }
    // Changed last, as the loop above reads the shipped folder through this same reference. It
    // lasts until the next launch, which provides new Folders.
    dataFolder = copy;
}

} // namespace Testing

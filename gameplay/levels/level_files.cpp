/*
 * Turns JSON text into checked levels, singly or as a numbered folder.
 */
#include "gameplay/levels/level_files.h"

#include "gameplay/levels/level_checks.h"
#include "platform/core/errors.h"
#include "platform/core/json.h"
#include "platform/core/resources.h"

#include <fmt/core.h>

namespace Corvane::Stavoro {

LevelData ParseLevel(std::string_view text, std::string_view file) {
    LevelData level;
    try {
        ReadJson(JsonReader(JsonValue::Parse(text), file), level);
    } catch (const JsonError& error) {
        // The member is left empty because the fault is in the text itself; `CheckLevel` runs
        // outside the `try` and its errors pass through unchanged.
        throw DataError(std::string(file), "", error.what());
    }
    CheckLevel(level, file);
    return level;
}

std::vector<LevelData> LoadLevels(std::string_view folder) {
    // Counting the files first makes a gap in the numbers an error instead of the end of the game.
    const auto count = std::ranges::count_if(Resources::List(folder),
                                             [](const std::string& file) { return file.ends_with(".json"); });
    std::vector<LevelData> levels;
    // With 001, 002 and 004 present the count is 3, so 003 is asked for and found missing. File
    // 001 lands at index 0.
    for (int number = 1; number <= count; ++number) {
        const std::string file = fmt::format("{}/{:03}.json", folder, number);
        levels.push_back(ParseLevel(Resources::Read(file), file));
    }
    // `none_of` is true for an empty list, so a folder without levels is refused here too.
    if (std::ranges::none_of(levels, &LevelData::useInRandomizer))
        throw DataError(std::string(folder), "useInRandomizer",
                        "there is no level to draw after the last one");
    return levels;
}

} // namespace Corvane::Stavoro

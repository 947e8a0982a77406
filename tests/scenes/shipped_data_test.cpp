// Every file under data/ through the loader that the game reads it with, strictly: a damaged sprite, model,
// sound, ranking list or table fails here with its file, member and reason, rather than showing half a
// picture or an empty ranking when it is first used. A file of a kind that has no check fails too, so a
// new kind of file cannot go unchecked.

#include "gameplay/levels/level_files.h"
#include "live/ranking/player_ranking_model.h"
#include "platform/core/errors.h"
#include "platform/core/json.h"
#include "platform/core/resources.h"
#include "platform/desktop/ffmpeg_video_decoder.h"
#include "platform/scene/audio/audio_clip.h"
#include "platform/scene/models/model.h"
#include "platform/scene/sprite.h"
#include "tests/support/stage.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace Testing {
namespace {

/// A kind of file: the folder it is in, its extension, and how the game reads one. `name` is the path
/// under the folder without the extension.
struct Kind {
    std::string_view folder;
    std::string_view extension;
    std::function<void(const std::string& file, const std::string& name)> read;
};

/// The top-level tables, each read whole at start-up, which ends on a fault; parsing them here as well
/// names the file in this test.
void ReadTable(const std::string& file) {
    LoadDataTree(file);
}

const std::vector<Kind>& Kinds() {
    static const std::vector<Kind> kinds = {
        {"levels", ".json", [](const std::string&, const std::string&) {}}, // all at once, below
        {"sprites", ".svg", [](const std::string&, const std::string& name) { Sprite::Load(name); }},
        {"sprites", ".md", [](const std::string&, const std::string&) {}}, // for the artists
        {"models", ".json", [](const std::string&, const std::string& name) { Model::Load(name); }},
        {"sounds", ".wav", [](const std::string&, const std::string& name) { AudioClip::Load(name); }},
        {"strings", ".json", [](const std::string& file, const std::string&) { ReadTable(file); }},
        {"ranking", ".json",
         [](const std::string& file, const std::string&) {
             if (LoadData<std::vector<Pellio::PlayerRankingModel>>(file).empty())
                 throw DataError(file, "", "the list is empty");
         }},
        {"promo", ".mp4",
         [](const std::string& file, const std::string&) {
             if (!FfmpegVideoDecoder().Open(Resources::PathOf(file), {64, 64}))
                 throw DataError(file, "", "the video cannot be decoded");
         }},
        {"", ".json", [](const std::string& file, const std::string&) { ReadTable(file); }},
    };
    return kinds;
}

/// Reads every file of the data folder as its kind; throws the first fault.
void ReadEveryFile() {
    const std::filesystem::path root = Resources::PathOf("");
    bool hasLevels = false;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        const std::filesystem::path relative = entry.path().lexically_relative(root);
        const std::string file = relative.generic_string();
        const std::string folder = relative.has_parent_path() ? relative.begin()->generic_string() : "";
        const auto kind = std::ranges::find_if(Kinds(), [&](const Kind& each) {
            return each.folder == folder && each.extension == relative.extension().string();
        });
        if (kind == Kinds().end()) throw DataError(file, "", "no check reads this kind of file");
        hasLevels |= folder == "levels";
        std::filesystem::path name = relative.lexically_relative(folder.empty() ? "." : folder);
        kind->read(file, name.replace_extension().generic_string());
    }
    if (hasLevels) Corvane::Stavoro::LoadLevels();
}

TEST(ShippedData, EveryFileReadsWhole) {
    Stage stage;
    EXPECT_NO_THROW(ReadEveryFile());
}

TEST(ShippedData, ADamagedFileOfAKindReadLaterIsFoundWithItsFileAndReason) {
    struct Case {
        const char* file;
        std::function<std::string(std::string)> damage;
        const char* fault;
    };
    const auto cut = [](std::string text) { return text.substr(0, text.size() / 2); };
    const Case cases[] = {
        {"sprites/skins/bus_camper.svg", cut, "sprites/skins/bus_camper.svg: it ends"},
        {"models/bus_retro.json", cut, "models/bus_retro.json: "},
        {"ranking/weekly_pool.json", [](std::string) { return "[]"; },
         "ranking/weekly_pool.json: the list is empty"},
        {"ranking/all_time.json",
         [](std::string text) { return text.replace(text.find("\"userName\""), 10, "\"user\""); },
         "ranking/all_time.json: [0].user: unknown member"},
        {"sounds/button.wav", cut, "sounds/button.wav"},
        {"sprites/notes.txt", [](std::string) { return "a note"; },
         "sprites/notes.txt: no check reads this kind"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.file);
        Stage stage;
        // A data folder of one file, the damaged one, beside which nothing else needs reading.
        Folders& folders = Services::Get<Folders>();
        const std::string shipped = Resources::PathOf(each.file);
        folders.data = stage.folder.Path() + "/data";
        std::filesystem::create_directories(
            std::filesystem::path(Resources::PathOf(each.file)).parent_path());
        std::string text;
        if (std::filesystem::exists(shipped)) {
            std::ifstream in(shipped, std::ios::binary);
            text.assign(std::istreambuf_iterator<char>(in), {});
        }
        std::ofstream(Resources::PathOf(each.file), std::ios::binary) << each.damage(text);
        EXPECT_THAT([] { ReadEveryFile(); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(each.fault)));
    }
}

} // namespace
} // namespace Testing

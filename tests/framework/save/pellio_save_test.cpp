/*
 * Saves, loads and deletes one JSON file per type, and checks what is left on disk after each
 * step. A small Diary record goes through the normal round first; then malformed text, a folder or
 * an unreadable link is put at its path. A failure has to show both in the return value and in the
 * log. The last test needs no stage, as it only turns a map into text and back.
 */
#include "framework/save/pellio_save.h"

#include "framework/save/serialization.h"
#include "platform/core/files.h"
#include "tests/support/stage.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Testing {
namespace {

using namespace Pellio;

struct Diary {
    int day = 0;

    template <class Visitor>
    void Fields(Visitor& field) {
        field("day", day);
    }
};

TEST(RecordFiles, HoldOneIndentedRecordForEachType) {
    Stage stage;
    EXPECT_FALSE(PellioSave::Load<Diary>());
    EXPECT_EQ(stage.log.Count("Save file not found for Diary"), 1);
    // The failed load above must not create the folder as a side effect.
    EXPECT_FALSE(Files::Exists(PellioSave::SaveDirectory()));

    EXPECT_TRUE(PellioSave::Save(Diary{3}));
    EXPECT_EQ(Files::Read(stage.folder.Path() + "/Pellio Saves/Diary.json"), "{\n    \"day\": 3\n}");
    EXPECT_EQ(PellioSave::Load<Diary>().value().day, 3);
    EXPECT_GT(PellioSave::GetLastSaveTime<Diary>(), DateTime(2020, 1, 1));

    EXPECT_TRUE(PellioSave::Delete<Diary>());
    EXPECT_FALSE(PellioSave::SaveExists<Diary>());
    EXPECT_FALSE(PellioSave::Delete<Diary>());
}

TEST(RecordFiles, ReportFailuresInsteadOfThrowing) {
    Stage stage;
    const std::string path = PellioSave::SaveDirectory() + "/Diary.json";
    Files::CreateFolder(PellioSave::SaveDirectory());
    Files::WriteAtomically(path, "{");
    EXPECT_FALSE(PellioSave::Load<Diary>());
    EXPECT_EQ(stage.log.TakeErrors("Error loading data: the Diary file \"" + path + "\" is damaged"), 1);
    EXPECT_EQ(Files::Read(path + ".damaged"), "{");
    // Puts a file at the path again, so the failing save below has old contents that it could
    // spoil.
    Files::WriteAtomically(path, "{");

    // A folder occupies the temporary file's name, so the save fails before it reaches the real
    // file.
    Files::CreateFolder(path + ".tmp");
    EXPECT_FALSE(PellioSave::Save(Diary{4}));
    EXPECT_EQ(stage.log.TakeErrors("Error saving data: "), 1);
    EXPECT_EQ(Files::Read(path), "{");
}

TEST(RecordFiles, AFolderInAFilesPlaceIsKeptAsideAndAnUnreadableFileIsNotWrittenOver) {
    Stage stage;
    const std::string path = PellioSave::SaveDirectory() + "/Diary.json";
    Files::CreateFolder(path);
    EXPECT_FALSE(PellioSave::Load<Diary>());
    EXPECT_EQ(stage.log.TakeErrors("is damaged"), 1);
    EXPECT_TRUE(PellioSave::Save(Diary{5}));
    stage.RelaunchAfter();
    EXPECT_EQ(PellioSave::Load<Diary>().value().day, 5);

    // Reading the kernel's memory file at its start is an input/output error.
    std::filesystem::rename(path, path + ".elsewhere");
    std::filesystem::create_symlink("/proc/self/mem", path);
    EXPECT_FALSE(PellioSave::Load<Diary>());
    EXPECT_EQ(stage.log.TakeErrors("cannot be read, and is left as it is"), 1);
    EXPECT_FALSE(PellioSave::Save(Diary{6}));
    EXPECT_EQ(stage.log.TakeErrors("Error saving data: "), 1);
    // A write that renamed a finished file into place would have replaced the link itself, so the
    // link's survival shows that nothing was written.
    EXPECT_TRUE(std::filesystem::is_symlink(path));
}

TEST(DictionaryAsLists, KeepsOnlyPairedEntriesAndTheLaterOfARepeatedKey) {
    using Flags = std::map<int, bool>;
    EXPECT_EQ(ToJson(Serialization(Flags{{1, true}, {5, false}})), R"({"keys":[1,5],"values":[true,false]})");
    // Pairing by position gives 1:false and 1:true, and the key 2 has no value. The later 1 wins
    // and the 2 is dropped, which leaves {1: true}.
    const auto read =
        FromJson<Serialization<int, bool>>(R"({"keys":[1,1,2],"values":[false,true]})", "flags");
    EXPECT_EQ(read.ToDictionary(), (Flags{{1, true}}));
}

} // namespace
} // namespace Testing

#include "platform/core/files.h"

#include "tests/support/stage.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Testing {
namespace {

/// Takes a text that starts with "ok", as a reader of some file of the player's would.
void TakeOk(const std::string& text) {
    if (!text.starts_with("ok")) throw std::runtime_error("it does not start with ok");
}

TEST(PlayerFiles, AMalformedFileIsKeptAsideAndEveryCopyStays) {
    Stage stage;
    const std::string path = Files::PersistentPath("record");
    EXPECT_EQ(Files::ReadPlayerFile(path, TakeOk, {.what = "The record"}), Files::Found::Nothing);

    for (const char* text : {"first", "second", "third"}) {
        Files::WriteAtomically(path, text);
        EXPECT_EQ(Files::ReadPlayerFile(path, TakeOk, {.what = "The record"}), Files::Found::KeptAside);
        EXPECT_FALSE(Files::Exists(path));
    }
    EXPECT_EQ(stage.log.TakeErrors("The record \"" + path + "\" is damaged and starts afresh, kept as \"" +
                                   path + ".damaged.2\": it does not start with ok"),
              1);
    EXPECT_EQ(stage.log.TakeErrors("is damaged"), 2);
    EXPECT_EQ(Files::Read(path + ".damaged"), "first");
    EXPECT_EQ(Files::Read(path + ".damaged.2"), "second");
    EXPECT_EQ(Files::Read(path + ".damaged.3"), "third");

    Files::WriteAtomically(path, "ok");
    EXPECT_EQ(Files::ReadPlayerFile(path, TakeOk, {.what = "The record"}), Files::Found::Taken);
}

TEST(PlayerFiles, AFileThatCannotBeReadIsLeftAsItIs) {
    Stage stage;
    const std::string path = Files::PersistentPath("record");

    // Reading this file of the kernel's at its start is an input/output error.
    std::filesystem::create_symlink("/proc/self/mem", path);
    EXPECT_EQ(Files::ReadPlayerFile(path, TakeOk, {.what = "The record"}), Files::Found::LeftAlone);
    EXPECT_EQ(stage.log.TakeErrors("The record \"" + path + "\" cannot be read, and is left as it is"), 1);
    EXPECT_TRUE(std::filesystem::is_symlink(path));
    std::filesystem::remove(path);

    // A folder is left alone by a reader that says so, and kept aside by any other.
    Files::CreateFolder(path + "/inside");
    EXPECT_EQ(Files::ReadPlayerFile(path, TakeOk, {.what = "The record", .folderIsDamage = false}),
              Files::Found::LeftAlone);
    EXPECT_EQ(stage.log.TakeErrors("Is a directory"), 1);
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_EQ(Files::ReadPlayerFile(path, TakeOk, {.what = "The record"}), Files::Found::KeptAside);
    EXPECT_EQ(stage.log.TakeErrors("is damaged"), 1);
    EXPECT_TRUE(std::filesystem::is_directory(path + ".damaged/inside"));
}

} // namespace
} // namespace Testing

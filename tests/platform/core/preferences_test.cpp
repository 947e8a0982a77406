/*
 * Checks when preferences reach the disk and what becomes of them if the file is damaged,
 * unreadable or cannot be written. The Stage's relaunches drop what was held in memory, so a value
 * read after one must have come from the file.
 */
#include "platform/core/preferences.h"

#include "platform/core/files.h"
#include "tests/support/stage.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Testing {
namespace {

TEST(Preferences, AreWrittenOnQuitAndOnLossOfFocus) {
    Stage stage;
    Preferences::SetInt("wins", 3);
    Preferences::SetFloat("volume", 1);
    Preferences::SetString("name", "東京");
    stage.RelaunchAfter();
    EXPECT_EQ(Preferences::GetFloat("volume"), 1);
    EXPECT_EQ(Preferences::GetString("name"), "東京");
    // A text asked for as a number gives the fallback.
    EXPECT_EQ(Preferences::GetInt("name", -1), -1);

    Preferences::DeleteKey("name");
    // The loss of focus writes the deletion; the 4 set after it is still in memory at the crash,
    // so 3 from the earlier quit comes back.
    stage.Send({WindowEvent::Type::FocusLost});
    Preferences::SetInt("wins", 4);
    stage.CrashAndRelaunch();
    EXPECT_FALSE(Preferences::HasKey("name"));
    EXPECT_EQ(Preferences::GetInt("wins"), 3);
}

TEST(Preferences, ADamagedFileIsKeptAsideAndOneThatCannotBeReadIsNotWrittenOver) {
    Stage stage;
    const std::string path = Files::PersistentPath("preferences.json");
    Files::WriteAtomically(path, "{\"wins\": 3");
    EXPECT_EQ(Preferences::GetInt("wins", 7), 7);
    EXPECT_EQ(stage.log.TakeErrors("The preferences \"" + path + "\" is damaged"), 1);
    EXPECT_EQ(Files::Read(path + ".damaged"), "{\"wins\": 3");
    // With the damaged file moved aside, the path is free and this value is saved on quitting.
    Preferences::SetInt("wins", 4);
    stage.RelaunchAfter();

    // Reading the kernel's memory file at its start is an input/output error.
    std::filesystem::rename(path, path + ".elsewhere");
    std::filesystem::create_symlink("/proc/self/mem", path);
    EXPECT_EQ(Preferences::GetInt("wins", 7), 7);
    EXPECT_EQ(stage.log.TakeErrors("cannot be read, and is left as it is"), 1);
    // This value is given up on quitting: writing it would replace a file whose contents are
    // unknown.
    Preferences::SetInt("wins", 5);
    stage.RelaunchAfter();
    EXPECT_TRUE(std::filesystem::is_symlink(path));

    std::filesystem::remove(path);
    std::filesystem::rename(path + ".elsewhere", path);
    stage.RelaunchAfter();
    // The file put back still holds the 4, untouched by the launch that could not read it.
    EXPECT_EQ(Preferences::GetInt("wins"), 4);
}

TEST(Preferences, AFailedWriteIsTriedAgain) {
    Stage stage;
    const std::string obstacle = Files::PersistentPath("preferences.json.tmp");
    Files::CreateFolder(obstacle);
    Preferences::SetInt("wins", 3);
    Preferences::Save();
    EXPECT_EQ(stage.log.TakeErrors("not saved"), 1);

    // Nothing is set again before the quit, so the 3 arrives only if the failed save left it
    // waiting to be written.
    std::filesystem::remove(obstacle);
    stage.RelaunchAfter();
    EXPECT_EQ(Preferences::GetInt("wins"), 3);
}

} // namespace
} // namespace Testing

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
    EXPECT_EQ(Preferences::GetInt("name", -1), -1);

    Preferences::DeleteKey("name");
    stage.Send({WindowEvent::Type::FocusLost});
    Preferences::SetInt("wins", 4);
    stage.CrashAndRelaunch();
    EXPECT_FALSE(Preferences::HasKey("name"));
    EXPECT_EQ(Preferences::GetInt("wins"), 3);
}

TEST(Preferences, ADamagedFileIsKeptAside) {
    Stage stage;
    Files::WriteAtomically(Files::PersistentPath("preferences.json"), "{\"wins\": 3");
    EXPECT_EQ(Preferences::GetInt("wins", 7), 7);
    EXPECT_EQ(stage.log.TakeErrors("cannot be read"), 1);
    EXPECT_EQ(Files::Read(Files::PersistentPath("preferences.json.damaged")), "{\"wins\": 3");
}

TEST(Preferences, AFailedWriteIsTriedAgain) {
    Stage stage;
    const std::string obstacle = Files::PersistentPath("preferences.json.tmp");
    Files::CreateFolder(obstacle);
    Preferences::SetInt("wins", 3);
    Preferences::Save();
    EXPECT_EQ(stage.log.TakeErrors("not saved"), 1);

    std::filesystem::remove(obstacle);
    stage.RelaunchAfter();
    EXPECT_EQ(Preferences::GetInt("wins"), 3);
}

} // namespace
} // namespace Testing

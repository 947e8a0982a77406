/*
 * Checks how settings fetched on another thread reach the preferences, and the dispatcher that
 * carries work to the main thread. A local service reads a file placed before the launch; its
 * answer is awaited and then applied by a frame. A second launch without file or working services
 * shows that the copied values were saved. The dispatcher is tested alone on a stage, where queued
 * actions wait for the next frame.
 */
#include "monetisation/services/main_thread_dispatcher.h"
#include "monetisation/services/remote_config.h"
#include "platform/core/files.h"
#include "platform/desktop/local_remote_config.h"
#include "tests/player/player.h"

#include <gtest/gtest.h>

#include <thread>

namespace Testing {
namespace {

using Platform::LocalRemoteConfig;

// No file at all is nullopt, and a null warning means that no log line is looked for.
struct Case {
    const char* name;
    std::optional<std::string> file;
    int totalGames;
    int gamesLost;
    const char* warning;
};

TEST(RemoteConfigThread, TheFileInThePersistentFolderReachesThePreferencesAndABadOneCountsAsAbsent) {
    // 8 and 2 are the values when nothing is read. A damaged file changes neither: the one cut
    // short holds 1 but gives 8, and the text "12" is refused, not converted.
    const Case cases[] = {
        {"no file", std::nullopt, 8, 2, nullptr},
        {"one value", R"({"TOTAL_GAMES_FOR_DIFFICULTY": 12})", 12, 2, nullptr},
        {"both values", R"({"TOTAL_GAMES_FOR_DIFFICULTY": 5, "GAMES_LOST_COUNT_FOR_DIFFICULTY": 3})", 5, 3,
         nullptr},
        {"not JSON", R"({"TOTAL_GAMES_FOR_DIFFICULTY": 1)", 8, 2, "is damaged"},
        {"a text for a number", R"({"TOTAL_GAMES_FOR_DIFFICULTY": "12"})", 8, 2, "is damaged"},
        {"not an object", "[12]", 8, 2, "is damaged"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The hook runs at each launch and replaces this pointer, so the waits below reach the
        // service of the current launch. Both variables are captured by reference and must outlive
        // the player.
        std::shared_ptr<LocalRemoteConfig> remote;
        int launches = 0;
        Player player({.beforeLaunch = [&] {
            remote = std::make_shared<LocalRemoteConfig>();
            Services::Provide<RemoteConfigService>(remote);
            const std::string path = Files::PersistentPath(LocalRemoteConfig::FILE_NAME);
            // The second launch has no file, and services that cannot run.
            if (++launches > 1) {
                // With the file gone as well, the value checked after the crash can only come from
                // the saved preferences.
                remote->SetDependencyStatus(2);
                Files::Delete(path);
            } else if (test.file) {
                Files::WriteAtomically(path, *test.file);
            }
        }});
        // The answer arrives on the service's thread; the frame after it does the copying.
        remote->Answers().WaitUntilIdle();
        player.Frame();
        const RemoteConfigPreferences& preferences = RemoteConfigPreferences::Instance();
        EXPECT_EQ(preferences.GetTotalGamesForDifficulty(), test.totalGames);
        EXPECT_EQ(preferences.GetGamesLostCountForDifficulty(), test.gamesLost);
        if (test.warning) {
            EXPECT_EQ(player.log.Count(test.warning), 1);
        }

        // What was copied was saved at once: it outlives a crash of a launch whose services cannot run.
        player.CrashAndRelaunch();
        remote->Answers().WaitUntilIdle();
        player.Frame();
        EXPECT_EQ(player.log.TakeErrors("Could not resolve all dependencies: status 2"), 1);
        EXPECT_EQ(RemoteConfigPreferences::Instance().GetTotalGamesForDifficulty(), test.totalGames);
    }
}

TEST(MainThreadDispatcherThread, ActionsFromOtherThreadsRunInOrderOnTheMainThread) {
    Stage stage;
    EXPECT_THROW(MainThreadDispatcher::Instance(), std::logic_error);
    MainThreadDispatcher::Initialize();
    ASSERT_TRUE(MainThreadDispatcher::Exists());
    EXPECT_THROW(MainThreadDispatcher::Enqueue(nullptr), std::invalid_argument);

    const std::thread::id mainThread = std::this_thread::get_id();
    // Neither this nor the flag is locked: the actions touch them on the main thread, after the
    // worker has ended.
    std::vector<int> ran;
    bool allOnMain = true;
    std::thread worker([&] {
        for (int i = 0; i < 100; ++i)
            MainThreadDispatcher::Enqueue([&, i] {
                allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
                ran.push_back(i);
            });
    });
    // After the join all 100 actions are queued, so an empty list proves that they wait for the
    // frame.
    worker.join();
    EXPECT_TRUE(ran.empty()) << "nothing runs before the frame";
    // The outer action records nothing itself, which makes 100 + 1 entries.
    MainThreadDispatcher::Enqueue([&ran] { MainThreadDispatcher::Enqueue([&ran] { ran.push_back(-1); }); });
    stage.Frame();
    ASSERT_EQ(ran.size(), 101u) << "an action's own action runs in the same frame";
    // Leaves out the last entry, whose -1 would break the rising order 0 to 99.
    EXPECT_TRUE(std::is_sorted(ran.begin(), ran.end() - 1));
    EXPECT_EQ(ran.back(), -1);
    EXPECT_TRUE(allOnMain);
}

} // namespace
} // namespace Testing

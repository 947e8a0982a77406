// The player's files when the game dies while it writes them, and when the disk is full: each next launch
// finds the old state or the new one, whole, and never neither.

#include "framework/save/save_controller.h"
#include "platform/core/files.h"
#include "platform/core/preferences.h"
#include "tests/support/stage.h"

#include <gtest/gtest.h>

#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>

namespace Testing {
namespace {

using namespace Corvane;

constexpr char COUNTER[] = "counter";
constexpr char PAYLOAD[] = "payload";

/// Large enough that a write takes a while, so that kills land inside it; and different for every count,
/// so that a mix of two writes shows.
std::string PayloadOf(int count) {
    std::string payload(256 * 1024, char('a' + count % 26));
    payload += std::to_string(count);
    return payload;
}

struct SavedState {
    int count = 0;
    bool isWhole = false;
    int preference = 0;
};

/// What a launch finds, and whether the payload belongs to the count.
SavedState Load() {
    SavedState state;
    state.count = SaveController::GetSaveObject<SimpleIntSave>(COUNTER)->value;
    state.isWhole = SaveController::GetSaveObject<SimpleStringSave>(PAYLOAD)->value ==
                    (state.count == 0 ? "" : PayloadOf(state.count));
    state.preference = Preferences::GetInt(COUNTER);
    return state;
}

/// What the game does at each occasion to write: the save, then the preferences.
void Store(int count) {
    SaveController::GetSaveObject<SimpleIntSave>(COUNTER)->value = count;
    SaveController::GetSaveObject<SimpleStringSave>(PAYLOAD)->value = PayloadOf(count);
    SaveController::MarkAsSaveIsRequired();
    SaveController::Save(false, false);
    Preferences::SetInt(COUNTER, count);
    Preferences::Save();
}

/// Keeps the test's temporary folders in memory where the machine has a place for that: a kill tests the
/// game's way of writing, not the disk, and without a disk to wait for, a thousand writes are quick.
class InMemoryFolders {
public:
    InMemoryFolders()
        : previous(std::getenv("TMPDIR") ? std::optional<std::string>(std::getenv("TMPDIR")) : std::nullopt) {
        if (std::filesystem::is_directory("/dev/shm")) setenv("TMPDIR", "/dev/shm", 1);
    }
    ~InMemoryFolders() {
        if (previous)
            setenv("TMPDIR", previous->c_str(), 1);
        else
            unsetenv("TMPDIR");
    }

private:
    std::optional<std::string> previous;
};

class CrashingSaves : public testing::Test, private InMemoryFolders {
protected:
    void Launch() {
        stage.CrashAndRelaunch();
        SaveController::Init(0);
    }

    /// Starts a copy of this process that writes `count`, and returns its id. The copy shares nothing
    /// with this one but the disk; it leaves without tidying up, as a killed game would.
    static pid_t WriteInChild(int count) {
        const pid_t child = fork();
        if (child != 0) return child;
        Store(count);
        _exit(0);
    }

    Stage stage;
};

TEST_F(CrashingSaves, AKillAtAnyMomentOfAWriteLeavesTheOldStateOrTheNew) {
    // A thousand kills at least, and more until enough of them have landed before a write had finished:
    // on a busy machine more of them come too late, so a fixed number of kills would test less there.
    constexpr int KILLS = 1000, INSIDE = 250, MOST_KILLS = 5000;
    Launch();
    ASSERT_EQ(Load().count, 0);

    // How long a whole write takes, the middle of a few, so that the kills spread over all of it.
    std::vector<int64_t> times;
    int status = 0;
    for (int count = 1; count <= 5; ++count) {
        const auto start = std::chrono::steady_clock::now();
        waitpid(WriteInChild(count), &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        times.push_back(
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::ranges::sort(times);
    const int64_t writeTime = times[times.size() / 2];

    std::mt19937 random(1);
    int expected = 5, preference = 5, finished = 0, interrupted = 0;
    int kill = 0;
    for (; (kill < KILLS || interrupted < INSIDE) && kill < MOST_KILLS && !HasFailure(); ++kill) {
        Launch();
        const SavedState found = Load();
        ASSERT_TRUE(found.count == expected - 1 || found.count == expected)
            << "after kill " << kill << " the save holds " << found.count << ", not " << expected - 1
            << " or " << expected;
        ASSERT_TRUE(found.isWhole) << "after kill " << kill << " the save's records are of two writes";
        // The preferences are written after the save, each whole: a kill between them leaves them behind.
        ASSERT_GE(found.preference, preference) << "after kill " << kill << " the preferences went back";
        ASSERT_LE(found.preference, found.count) << "the preferences were written before the save";
        preference = found.preference;

        expected = found.count + 1;
        const pid_t child = WriteInChild(expected);
        const auto delay = std::uniform_int_distribution<int64_t>(0, writeTime * 5 / 4)(random);
        std::this_thread::sleep_for(std::chrono::microseconds(delay));
        ::kill(child, SIGKILL);
        waitpid(child, &status, 0);
        ++(WIFSIGNALED(status) ? interrupted : finished);
    }
    std::cout << kill << " kills: " << interrupted << " before the write had finished, " << finished
              << " after it; a whole write took " << writeTime << " us\n";
    EXPECT_GE(interrupted, INSIDE) << "too few kills landed inside a write";
}

/// Exit codes of the copy that plays on a full disk.
enum FullDiskResult { FINE = 0, NO_MOUNT = 77, LOST = 10, NOT_LOGGED, NOT_RETRIED };

TEST_F(CrashingSaves, AFullDiskKeepsTheOldStateAndTheNextWriteWithRoomSucceeds) {
    const std::string folder = Files::PersistentPath("");
    const pid_t child = fork();
    if (child == 0) {
        // A small file system of its own on the persistent folder, seen by this process alone and gone
        // with it. It needs the right to mount, which not every machine grants.
        if (unshare(CLONE_NEWNS) != 0 || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=2m") != 0)
            _exit(NO_MOUNT);
        Launch();
        Store(1);

        // Fills the disk to the last byte.
        {
            std::ofstream filler(folder + "/filler", std::ios::binary);
            const std::string block(64 * 1024, 'x');
            while (filler.write(block.data(), block.size())) {
            }
        }
        const int errorsBefore = stage.log.TakeErrors("was not saved");
        Store(2);
        if (stage.log.TakeErrors("was not saved") != errorsBefore + 1) _exit(NOT_LOGGED);
        stage.log.TakeAllErrors();

        Launch();
        const SavedState kept = Load();
        if (kept.count != 1 || !kept.isWhole) _exit(LOST);

        // With room again, the next occasion writes the newer state.
        Files::Delete(folder + "/filler");
        Store(2);
        Launch();
        const SavedState written = Load();
        _exit(written.count == 2 && written.isWhole ? FINE : NOT_RETRIED);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == NO_MOUNT) GTEST_SKIP() << "this machine lets no test mount a small disk";
    EXPECT_EQ(WEXITSTATUS(status), FINE) << "see FullDiskResult";
}

} // namespace
} // namespace Testing

/*
 * Drives the save controller through launches, timed saves, focus changes and failed writes, then
 * looks at the file, the log and the records. Tests change a record, mark the save as required,
 * and let some occasion write it. Save's first argument forces a write without a mark; passing
 * false as the second finishes the write before the call returns, while the plain call leaves it
 * to a worker. Tests that use the worker therefore wait for it before they count writes or read
 * results.
 */
#include "framework/save/save_controller.h"

#include "framework/save/save_format.h"
#include "framework/save/save_wrapper.h"
#include "platform/core/files.h"
#include "tests/support/stage.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <semaphore>

namespace Testing {
namespace {

using namespace Corvane;
using enum WindowEvent::Type;

// A record with an amount still in play: live is not among the saved fields, so it reaches the
// file only once Flush has moved it into amount.
struct Purse final : ISaveObject {
    int amount = 10;
    int live = 0;

    // The exchange empties live as it is added, so a second flush adds nothing: 1250 with 5 live
    // becomes 1255 and stays there.
    void Flush() override { amount += std::exchange(live, 0); }

    template <class Visitor>
    void Fields(Visitor& field) {
        field("amount", amount);
    }
};

/// While it exists, a write fails part of the way through.
class FullDisk {
public:
    // The member initializer of previousHandler has already run here, so SIGXFSZ is ignored before
    // the limit drops. With the default action, the first write past the limit would end the
    // process instead of returning an error.
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &normal);
        // Only the soft limit falls to 100 bytes. The hard limit stays, because an unprivileged
        // process could not raise it again in the destructor. The limit holds for the whole
        // process, so the worker thread meets it too.
        const rlimit tight{100, normal.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FullDisk() {
        // The limit goes back up before the handler does, so no write can exceed the limit while
        // the signal is deadly again.
        setrlimit(RLIMIT_FSIZE, &normal);
        std::signal(SIGXFSZ, previousHandler);
    }

private:
    rlimit normal{};
    void (*previousHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

class Saves : public testing::Test {
protected:
    // Looks the record up at each call, so after a relaunch it gives the new launch's object and
    // not one from the launch before.
    static Purse& Coins() { return *SaveController::GetSaveObject<Purse>("coins"); }

    static void SetCoins(int amount) {
        Coins().amount = amount;
        SaveController::MarkAsSaveIsRequired();
    }

    // Waits first, since a write still under way has not logged its line yet and would be missed.
    int Writes() {
        SaveController::WaitForWrites();
        return stage.log.Count("Game is saved!");
    }

    void Relaunch() {
        stage.RelaunchAfter();
        SaveController::Init(0);
    }

    Stage stage;
    // Declared after the stage, and so computed only once the stage has been set up.
    const std::string path = Files::PersistentPath("save");
};

/// The tests whose writes go through the worker.
using SaveThread = Saves;

TEST_F(Saves, ARecordIsOneObjectForTheWholeLaunch) {
    EXPECT_EQ(SaveController::GetSaveObject<Purse>("coins"), nullptr);
    EXPECT_EQ(stage.log.TakeErrors("Save controller has not been initialized"), 1);

    SaveController::Init(0);
    EXPECT_EQ(stage.log.Count("File at path : \"" + path + "\" does not exist."), 1);
    const Purse* first = &Coins();
    // A hundred more records make the controller's storage grow; the pointer handed out earlier
    // must still lead to the same object.
    for (int hash = 0; hash < 100; ++hash) SaveController::GetSaveObject<SimpleIntSave>(hash);
    EXPECT_EQ(&Coins(), first);
    // Names differ by case, so this is another record.
    EXPECT_NE(SaveController::GetSaveObject<Purse>("Coins"), first);
    EXPECT_THROW(SaveController::GetSaveObject<SimpleIntSave>("coins"), std::logic_error);
}

TEST_F(Saves, AWriteFlushesLiveRecordsAndLeavesTheOthersAsTheyWere) {
    const std::string original = Files::Read("tests/fixtures/saves/typical.bin");
    Files::WriteAtomically(path, original);
    SaveController::Init(0);
    Purse& purse = *SaveController::GetSaveObject<Purse>("currency:0");
    EXPECT_EQ(purse.amount, 1250);
    purse.live = 5;
    SaveController::UpdateTime(3);
    stage.clock->Advance(60);
    // Nothing was marked as changed here, so the write happens only because it is forced.
    SaveController::Save(true, false);

    const GlobalSave written = SaveController::GetGlobalSave();
    ASSERT_EQ(written.saveObjects.size(), 6u);
    // This record was not asked for in this launch, so its text must come back exactly as it was
    // read.
    EXPECT_EQ(*written.saveObjects[0].json, *DecodeSave(original).saveObjects[0].json);
    EXPECT_EQ(*written.saveObjects[1].json, R"({"amount":1255})");
    EXPECT_EQ(written.gameTime, 15.5f);
    EXPECT_EQ(written.lastExitTime, DateTime(2025, 3, 5, 10, 1));
}

TEST_F(Saves, AMalformedFileIsKeptAsideWithEveryEarlierCopyAndTheGameStartsFresh) {
    // The second round finds the name ".damaged" taken by the first, so its file has to go to
    // ".damaged.2" and not over the earlier copy.
    for (const char* damaged : {"not a save", "not a save either"}) {
        Files::WriteAtomically(path, damaged);
        Relaunch();
        EXPECT_EQ(stage.log.TakeErrors("[Save Controller]: The save \"" + path + "\" is damaged"), 1);
        EXPECT_EQ(Coins().amount, 10);
        SaveController::Save(true, false);
        EXPECT_EQ(SaveController::GetGlobalSave().saveObjects.size(), 1u);
    }
    EXPECT_EQ(Files::Read(path + ".damaged"), "not a save");
    EXPECT_EQ(Files::Read(path + ".damaged.2"), "not a save either");
}

TEST_F(Saves, AFileThatCannotBeReadIsNotWrittenOverInThatLaunch) {
    SaveController::Init(0);
    SetCoins(70);
    SaveController::Save(false, false);
    const std::string progress = Files::Read(path);

    // Reading the kernel's memory file at its start is an input/output error; a folder cannot be read
    // either. Neither is taken for a damaged save.
    const std::string moved = path + ".elsewhere";
    std::filesystem::rename(path, moved);
    for (const auto& [obstacle, reason] :
         {std::pair{"/proc/self/mem", "Input/output error"}, std::pair{"", "Is a directory"}}) {
        SCOPED_TRACE(reason);
        if (*obstacle)
            std::filesystem::create_symlink(obstacle, path);
        else
            Files::CreateFolder(path);
        stage.RelaunchAfter();
        SaveController::Init(5);
        // The log may already hold earlier writes, so the count at this point is the baseline for
        // the comparison below.
        const int writes = Writes();
        EXPECT_EQ(stage.log.TakeErrors("The save \"" + path + "\" cannot be read, and is left as it is"), 1);
        EXPECT_EQ(Coins().amount, 10);
        SetCoins(20);
        // Three occasions follow, each of which could write the marked change: a forced save, the
        // loss of focus, and the five-second timer within a six-second wait.
        SaveController::Save(true, false);
        stage.Send({FocusLost});
        stage.Wait(6s);
        EXPECT_EQ(Writes(), writes);
        EXPECT_FALSE(Files::Exists(path + ".damaged"));
        // Removes the link and not what it points to, or else the empty folder, so the path is
        // free for the next round.
        std::filesystem::remove(path);
    }

    std::filesystem::rename(moved, path);
    Relaunch();
    EXPECT_EQ(Coins().amount, 70);
    EXPECT_EQ(Files::Read(path), progress);
}

TEST_F(Saves, OneBadRecordTakesItsDefaultsAndTheOthersStay) {
    const auto record = [](const char* name, const char* json) {
        return SavedDataContainer{NameHash(name), std::make_shared<std::string>(json)};
    };
    // The text for the coins breaks off after 99. The record must show its default of 10, not the
    // half that could be read.
    Files::WriteAtomically(path, EncodeSave({.saveObjects = {record("coins", R"({"amount":99,)"),
                                                             record("wins", R"({"value":4})")}}));
    SaveController::Init(0);
    EXPECT_EQ(Coins().amount, 10);
    EXPECT_EQ(SaveController::GetSaveObject<SimpleIntSave>("wins")->value, 4);
    EXPECT_EQ(stage.log.TakeErrors("is damaged"), 1);
}

TEST_F(SaveThread, EachOccasionWritesOnlyWhatWasMarked) {
    SaveController::Init(5);
    stage.Wait(6s);
    EXPECT_EQ(Writes(), 0);

    SetCoins(1);
    // This ends 9.5 seconds after Init, just before the second five-second tick. The next wait
    // passes 10 seconds, and the marked change is written then.
    stage.Wait(3.5s);
    EXPECT_EQ(Writes(), 0);
    stage.Wait(1s);
    EXPECT_EQ(Writes(), 1);

    SetCoins(2);
    // The first loss of focus writes the change. The second finds nothing marked, so the total
    // rises only from 1 to 2.
    for (const auto type : {FocusLost, FocusGained, FocusLost}) stage.Send({type});
    EXPECT_EQ(Writes(), 2);

    // The window has no focus left to lose, but the game has run on.
    SetCoins(3);
    Relaunch();
    EXPECT_EQ(Coins().amount, 3);
}

TEST_F(SaveThread, AFailedWriteLeavesTheOldFileAndIsTriedAgain) {
    SaveController::Init(0);
    SetCoins(1);
    SaveController::Save(false, false);
    const std::string before = Files::Read(path);

    SetCoins(2);
    {
        const FullDisk fullDisk;
        SaveController::Save();
        // Waiting inside the block keeps the limit in force until the worker has tried its write.
        SaveController::WaitForWrites();
    }
    EXPECT_EQ(stage.log.TakeErrors("was not saved"), 1);
    EXPECT_EQ(Writes(), 1);
    EXPECT_EQ(Files::Read(path), before);
    EXPECT_FALSE(Files::Exists(path + ".tmp"));

    // The coins are not set or marked again, so the 2 arrives only if the failed write left its
    // change waiting for the next occasion.
    Relaunch();
    EXPECT_EQ(Coins().amount, 2);
}

/// Holds the first write until it is let go, and notes the first record of each.
struct SlowStorage final : DefaultSaveWrapper {
    std::binary_semaphore entered{0};
    std::binary_semaphore released{0};
    std::vector<std::string> written;

    void Save(const GlobalSave& save, const std::string&) override {
        // The list stays empty until the first write is let go, so only that one blocks.
        if (written.empty()) {
            entered.release();
            released.acquire();
        }
        written.push_back(*save.saveObjects.at(0).json);
    }
};

TEST_F(SaveThread, TheGameGoesOnDuringASlowWriteAndTheLatestSaveLandsLast) {
    const auto storage = std::make_shared<SlowStorage>();
    Services::Provide<BaseSaveWrapper>(storage);
    SaveController::Init(0);
    SetCoins(1);
    SaveController::Save();
    // Returns once the first write is under way. Without this, later saves could take the place of
    // the first before it began.
    storage->entered.acquire();
    for (int amount = 2; amount <= 50; ++amount) {
        SetCoins(amount);
        // Adds records while a write is held up, so the save being written must not depend on the
        // controller's list staying still.
        SaveController::GetSaveObject<SimpleIntSave>(amount);
        SaveController::Save();
    }
    storage->released.release();
    SetCoins(51);
    SaveController::Save(false, false);
    // Of the 49 saves requested during the held write, only the latest, 50, is written. The direct
    // save of 51 has to come after it, or older data would end up last.
    EXPECT_EQ(storage->written,
              (std::vector<std::string>{R"({"amount":1})", R"({"amount":50})", R"({"amount":51})"}));
}

} // namespace
} // namespace Testing

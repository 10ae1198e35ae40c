/*
 * Checks that preferences survive being saved, shared, damaged and interrupted. A Preferences
 * reads its file when it is made, keeps changes in memory and writes them on Save over what the
 * file holds by then. Tests therefore often save through one object and read through a fresh one
 * on the same path. The last two do the saving in child processes, which are stopped in the middle
 * of it.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>

#include "support/scratch_folder.h"
#include "support/test_game.h"

namespace zimblora {
namespace {

TEST(Preferences, OutliveTheRun) {
    const ScratchFolder folder;
    // Neither the folder nor the file exists yet, so Save has to make both.
    const auto file = folder.path / "not yet made/store.json";
    Preferences first(file);
    first.Set("number", -7);
    first.Set("text", "Ёж \"x\"\n");
    first.Save();

    const Preferences second(file);
    EXPECT_EQ(second.GetInt("number"), -7);
    EXPECT_EQ(second.GetString("text"), "Ёж \"x\"\n");
    EXPECT_EQ(second.GetInt("text", 3), 3);
    EXPECT_EQ(second.GetString("unset", "fallback"), "fallback");
}

// Two copies of the game, or two tabs of the browser, on one file: neither undoes what the other set, and one
// that set nothing writes nothing, however often it saves.
TEST(Preferences, EachCopySavesOnlyWhatItSetOverWhatTheOtherSaved) {
    const ScratchFolder folder;
    const auto file = folder.Write("store", R"({"music": 1, "rated": 0})");
    Preferences first(file);
    Preferences second(file);
    Preferences idle(file);
    first.Set("music", 0);
    first.Save();
    second.Set("rated", 1);
    second.Save();
    // This copy still holds the music 1 that it read at first, and writing that would undo the 0
    // saved since.
    idle.Save();
    idle.Save();
    EXPECT_EQ(second.GetInt("music"), 0) << "a save also reads what the other saved";
    const Preferences after(file);
    EXPECT_EQ(after.GetInt("music"), 0);
    EXPECT_EQ(after.GetInt("rated"), 1);
}

TEST(Preferences, ADamagedFileGivesDefaultsAndIsKeptAside) {
    // One bad value spoils the whole file: in the fourth text `a` is a good 0, yet the default 1
    // comes back. The last number is 2^32, too large for a 32-bit int, and would read as 0 if cut
    // to its low bits.
    for (const char* text :
         {"", R"({"a": 0, "b")", "[0]", R"({"a": 0, "b": null})", R"({"a": 4294967296})"}) {
        const ScratchFolder folder;
        Preferences store(folder.Write("store", text));
        EXPECT_EQ(store.GetInt("a", 1), 1) << text;
        store.Save();
        EXPECT_TRUE(exists(folder.path / "store.damaged"));
        EXPECT_EQ(folder.Read("store.damaged"), text);
    }
}

TEST(Preferences, EachDamageKeepsItsOwnCopy) {
    const ScratchFolder folder;
    for (const char* text : {"first", "second", "third"}) {
        Preferences store(folder.Write("store", text));
        store.Set("a", 1);
        store.Save();
    }
    EXPECT_EQ(folder.Read("store.damaged"), "first");
    EXPECT_EQ(folder.Read("store.damaged-2"), "second");
    EXPECT_EQ(folder.Read("store.damaged-3"), "third");
    EXPECT_EQ(Preferences(folder.path / "store").GetInt("a"), 1);
}

TEST(Preferences, TheGameGoesOnWhenTheyCannotBeWritten) {
    const TestGame game;
    const ScratchFolder folder;
    // The path's parent is a plain file, so no folder can be made there. The value stays readable
    // in memory, and one problem is reported.
    Preferences store(folder.Write("a file", "") / "store");
    store.Set("a", 2);
    store.Save();
    EXPECT_EQ(store.GetInt("a"), 2);
    EXPECT_EQ(game.problems.size(), 1u);
}

TEST(Preferences, DyingOrRunningOutOfRoomInMidSaveKeepsTheEarlierOnes) {
    const ScratchFolder folder;
    const auto file = folder.Write("store", R"({"a": 5})");
    const auto saveTooMuch = [&](void (*atTheLimit)(int)) {
        const rlimit smallFiles{1000, 1000};
        // Writing past 1000 bytes now raises SIGXFSZ. A handler that kills ends the process in
        // mid-write, while ignoring the signal makes the write itself fail. EXPECT_EXIT runs this
        // in a child, so the limit does not reach the other tests.
        setrlimit(RLIMIT_FSIZE, &smallFiles);
        std::signal(SIGXFSZ, atTheLimit);
        Preferences store(file);
        store.Set("long", std::string(5000, 'x'));
        store.Save();
        _exit(0);
    };
    EXPECT_EXIT(saveTooMuch([](int) { raise(SIGKILL); }), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EXIT(saveTooMuch(SIG_IGN), testing::ExitedWithCode(0), "Cannot save");
    EXPECT_EQ(Preferences(file).GetInt("a"), 5);
}

TEST(Preferences, AGameKilledAtAnyMomentOfSavingKeepsWhatItHadSaved) {
    const ScratchFolder folder;
    const auto file = folder.Write("store", R"({"kept": 5, "count": 0})");
    std::mt19937 dice(3);
    int lastCount = 0;
    for (int kill = 0; kill < 200; ++kill) {
        int saving[2];
        ASSERT_EQ(pipe(saving), 0);
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0) {
            Preferences store(file);
            // The child goes on from the saved count and has no way out of this loop but the kill,
            // so it does not run the parent's code below.
            for (int count = store.GetInt("count");;) {
                store.Set("count", ++count);
                store.Set("filler", std::string(count % 50000, 'x'));
                store.Save();
                // One byte tells the parent that a save is complete, and the -1 keeps later rounds
                // from writing again.
                if (saving[1] >= 0 && write(saving[1], "s", 1) == 1) saving[1] = -1;
            }
        }
        // The kill comes at a random moment once the game has saved and gone on saving, however slowly
        // a loaded machine starts it.
        close(saving[1]);
        char saved;
        // The parent has closed its own write end, so if the child dies before saving, read
        // returns 0 and the assertion fails instead of waiting for ever.
        ASSERT_EQ(read(saving[0], &saved, 1), 1);
        close(saving[0]);
        usleep(std::uniform_int_distribution(0, 3000)(dice));
        ::kill(game, SIGKILL);
        // Waits until the child is gone, so that nothing changes the file while it is read below.
        waitpid(game, nullptr, 0);

        const Preferences store(file);
        ASSERT_EQ(store.GetInt("kept"), 5) << "after " << kill << " kills";
        ASSERT_GE(store.GetInt("count"), lastCount) << "after " << kill << " kills";
        lastCount = store.GetInt("count");
    }
    EXPECT_FALSE(exists(folder.path / "store.damaged"));
    EXPECT_GE(lastCount, 200) << "every game saved at least once before it was killed";
}

}  // namespace
}  // namespace zimblora

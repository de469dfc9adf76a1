/*
 * Runs a Session over a temporary progress folder and checks how loading and saving treat whatever
 * stands at config.cfg. Devices, FIFOs, folders and oversized files are refused with a message,
 * and the game starts from the first mission. Before the first save, a file that could not be read
 * is renamed to the first free backup name. A save replaces a planted link or FIFO instead of
 * writing through it, and a save killed at any moment leaves a whole file. Start-up removes only
 * leftover temporaries of a fixed name shape, and FolderLock keeps a second copy out of the
 * folder.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <set>

#include "shell/progress.h"
#include "tests/session.h"
#include "ui/folder_lock.h"

namespace kr {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::Session;
using testing::TempFolder;
using testing::WriteFile;

// Eight lines of five bytes each, 40 bytes in all; the first field shows up as UnlockedMissions 5
// and the fifth as Dexterity 2.
const std::string kSaved = " 5 \r\n 1 \r\n 1 \r\n 0 \r\n 2 \r\n 0 \r\n 1 \r\n 0 \r\n";
// Differs from kSaved only in its second line, the sound flag that the saver below flips with
// SoundOn.
const std::string kSavedWithSoundOff = " 5 \r\n 0 \r\n 1 \r\n 0 \r\n 2 \r\n 0 \r\n 1 \r\n 0 \r\n";
const std::string kFreshWithSoundOn = " 1 \r\n 1 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n";

// The exact start-up message for a config.cfg that cannot be read, with `why` as the reason; it
// names config.cfg.bak as where the file will be kept.
std::string Unreadable(const std::string& why)
{
    return "message: Nie można odczytać pliku konfiguracyjnego config.cfg: " + why +
           ".\nGra zaczyna od pierwszej misji; przed następnym zapisem ten plik zostanie zachowany jako config.cfg.bak.\n";
}

// Opening a FIFO for reading, or for writing, waits for the other end, so any open of it by the
// game would hang.
void MakeFifo(const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); }

TEST(HostileProgressFile, OnlyABoundedRegularFileIsReadAndStartUpNeverBlocks)
{
    for (const char* device : {"/dev/zero", "/dev/urandom"}) {
        Session s(3, [&](const TempFolder& f) { fs::create_symlink(device, f.File("config.cfg")); });
        EXPECT_EQ(s.TakeOutput(), Unreadable("to nie jest zwykły plik")) << device;
        EXPECT_EQ(s.game.UnlockedMissions, 1);
    }
    Session fifo(3, [](const TempFolder& f) { MakeFifo(f.File("config.cfg")); });
    EXPECT_EQ(fifo.TakeOutput(), Unreadable("to nie jest zwykły plik"));
    Session folder(3, [](const TempFolder& f) { fs::create_directory(f.File("config.cfg")); });
    EXPECT_EQ(folder.TakeOutput(), Unreadable("to nie jest zwykły plik"));

    // Digits that go on and on: the file's first line would read, but no progress file is this long.
    Session huge(3, [](const TempFolder& f) { WriteFile(f.File("config.cfg"), kSaved + std::string(5000, ' ')); });
    // kSaved is 40 bytes, so this file is 40 + 5000 = 5040 bytes and must be refused even though
    // its first line reads.
    EXPECT_EQ(huge.TakeOutput(), Unreadable("plik jest za duży"));
    // 40 + (4096 - 48) = 4088 bytes, which must still load without a message.
    Session justFits(3, [](const TempFolder& f) { WriteFile(f.File("config.cfg"), kSaved + std::string(4096 - 48, ' ')); });
    EXPECT_EQ(justFits.TakeOutput(), "");

    // The link's target is relative, so it resolves inside the same folder.
    Session linked(3, [](const TempFolder& f) {
        WriteFile(f.File("elsewhere.cfg"), kSaved);
        fs::create_symlink("elsewhere.cfg", f.File("config.cfg"));
    });
    EXPECT_EQ(linked.TakeOutput(), "") << "a link to a regular file is read";
    EXPECT_EQ(linked.game.UnlockedMissions, 5);
    EXPECT_EQ(linked.game.Dexterity, 2);
}

TEST(HostileProgressFile, WhatCouldNotBeReadIsMovedAsideBeforeTheFirstSaveNeverOverAnotherBackup)
{
    Session s(3, [](const TempFolder& f) {
        // A folder with contents at config.cfg can only be moved aside by renaming; copying or
        // deleting it would lose "precious".
        fs::create_directories(f.File("config.cfg") / "precious");
        WriteFile(f.File("config.cfg.bak"), "an older backup");
    });
    EXPECT_EQ(s.TakeOutput(), Unreadable("to nie jest zwykły plik"));
    s.SaveThroughOptions(true);
    EXPECT_EQ(s.TakeOutput(), "");
    EXPECT_EQ(ReadFile(s.folder().File("config.cfg")), kFreshWithSoundOn);
    EXPECT_EQ(ReadFile(s.folder().File("config.cfg.bak")), "an older backup");
    EXPECT_TRUE(fs::is_directory(s.folder().File("config.cfg.bak.1") / "precious"));
    // After the first save config.cfg reads again, so this save moves nothing aside.
    s.SaveThroughOptions(true);
    EXPECT_FALSE(fs::exists(s.folder().File("config.cfg.bak.2"))) << "only the unreadable file is moved aside";

    // With nine of the ten names taken the last one is used; with all ten taken nothing is overwritten.
    for (const int taken : {9, 10}) {
        SCOPED_TRACE(std::to_string(taken) + " names taken");
        // With taken = 9, the names .bak and .bak.1 to .bak.8 are filled, leaving .bak.9 as the
        // tenth and last free name; with taken = 10, .bak.9 is filled too.
        Session crowded(3, [taken](const TempFolder& f) {
            MakeFifo(f.File("config.cfg"));
            WriteFile(f.File("config.cfg.bak"), "0");
            for (int n = 1; n < taken; ++n)
                WriteFile(f.File("config.cfg.bak." + std::to_string(n)), std::to_string(n));
        });
        // Drops the start-up "cannot read" message so that only the save's output is checked.
        crowded.TakeOutput();
        crowded.SaveThroughOptions(true);
        if (taken == 9) {
            EXPECT_EQ(crowded.TakeOutput(), "");
            EXPECT_TRUE(fs::is_fifo(crowded.folder().File("config.cfg.bak.9")));
            EXPECT_EQ(ReadFile(crowded.folder().File("config.cfg")), kFreshWithSoundOn);
        } else {
            // "File exists" is the system text for EEXIST, the result when every backup name is
            // taken.
            EXPECT_EQ(crowded.TakeOutput(),
                      "message: Nie udało się zapisać postępów gry: nie można przenieść nieczytelnego pliku config.cfg "
                      "na bok (File exists)\n");
            EXPECT_TRUE(fs::is_fifo(crowded.folder().File("config.cfg"))) << "nothing is overwritten: no name is free";
            EXPECT_EQ(ReadFile(crowded.folder().File("config.cfg.bak.9")), "9");
        }
        // In both cases the existing backups keep their contents.
        EXPECT_EQ(ReadFile(crowded.folder().File("config.cfg.bak.8")), "8");
    }
}

// The temporary file's name cannot be guessed, so nothing can be planted there; what stands at config.cfg itself
// when the save comes, a link or a FIFO, is replaced, never written through or waited on.
TEST(HostileProgressFile, ASaveReplacesWhatIsPlantedAtTheFileNeverWritingThroughIt)
{
    Session s(3, kSaved);
    const fs::path file = s.folder().File("config.cfg");
    const fs::path victim = s.folder().File("victim.txt");
    WriteFile(victim, "the player's other file");
    fs::remove(file);
    fs::create_symlink(victim, file);
    s.SaveThroughOptions(true);
    EXPECT_EQ(s.TakeOutput(), "");
    EXPECT_EQ(ReadFile(victim), "the player's other file");
    EXPECT_FALSE(fs::is_symlink(file));
    EXPECT_EQ(ReadFile(file), kSavedWithSoundOff);

    fs::remove(file);
    MakeFifo(file);
    s.SaveThroughOptions(true);
    EXPECT_EQ(ReadFile(file), kSaved);
    // Only the two names remain, so the save left no temporary file or backup behind.
    EXPECT_EQ(s.folder().Names(), (std::set<std::string>{"config.cfg", "victim.txt"}));
}

TEST(HostileProgressFile, ASaveKilledAtAnyMomentLeavesTheOldOrTheNewFileWhole)
{
    Session s(3, kSaved);
    const fs::path file = s.folder().File("config.cfg");
    // A fixed seed makes the kill delays the same on every run.
    std::mt19937 random(2026);
    for (int round = 0; round < 60; ++round) {
        // The saver finishes one save and waits for the word to go on saving; it is then killed at a moment
        // that falls anywhere within the saves after the first.
        int ready[2], go[2];
        ASSERT_EQ(::pipe(ready), 0);
        ASSERT_EQ(::pipe(go), 0);
        // The child gets its own copy of s, so its flips of SoundOn never reach the parent's game.
        const pid_t saver = ::fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            char word = 0;
            for (bool first = true;; first = false) {
                // Starting from sound on, saves alternate between kSavedWithSoundOff and kSaved,
                // so any whole file is one of the two.
                s.game.SoundOn = s.game.SoundOn == 1 ? 0 : 1;
                SaveProgress(s.game);
                // Handshake after the first save only; a failed pipe ends the child at once so it
                // never goes on into the test body. Afterwards it saves in a loop until it is
                // killed.
                if (first && (::write(ready[1], "s", 1) != 1 || ::read(go[0], &word, 1) != 1)) ::_exit(1);
            }
        }
        char saved = 0;
        EXPECT_EQ(::read(ready[0], &saved, 1), 1);
        EXPECT_EQ(ReadFile(file), kSavedWithSoundOff) << "round " << round << ": the first save went through";
        EXPECT_EQ(::write(go[1], "g", 1), 1);
        ::usleep(static_cast<useconds_t>(random() % 4000));
        ::kill(saver, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(saver, &status, 0), saver);
        for (int end : {ready[0], ready[1], go[0], go[1]}) ::close(end);
        const std::string now = ReadFile(file);
        // A partly written, empty or missing file fails here.
        ASSERT_TRUE(now == kSaved || now == kSavedWithSoundOff) << "round " << round << ": \"" << now << "\"";
    }
    // The parent still has sound on, so this one save writes kSavedWithSoundOff.
    s.SaveThroughOptions(true);
    EXPECT_EQ(s.TakeOutput(), "") << "temporary files left by killed saves do not block saving";
    EXPECT_EQ(ReadFile(file), kSavedWithSoundOff);
}

TEST(HostileProgressFile, TheStartUpRemovesTheTemporaryFilesOfKilledSavesAndNothingElse)
{
    // Removed forms: config.cfg.tmp- followed by exactly six letters or digits, or by three
    // non-empty runs of digits joined by dashes.
    const std::vector<std::string> leftovers = {"config.cfg.tmp-Ab3xZ9", "config.cfg.tmp-000000",
                                                "config.cfg.tmp-4242-17-993"};
    // Each of these breaks the shape by one detail (length, a dot, group count, an empty group, a
    // missing dash, another prefix) or is no temporary at all, so all must stay.
    const std::vector<std::string> others = {"config.cfg.tmp-Ab3xZ",  "config.cfg.tmp-Ab3xZ9a", "config.cfg.tmp-Ab.xZ9",
                                             "config.cfg.tmp-1-2",    "config.cfg.tmp-1--2",   "config.cfg.tmp-1-2-",
                                             "config.cfg.tmp-1-2-3-4", "config.cfg.tmp-",
                                             "config.cfg.tmpAb3xZ9", "other.cfg.tmp-Ab3xZ9",   "config.cfg.bak"};
    bool foreign = false;
    Session s(3, [&](const TempFolder& f) {
        WriteFile(f.File("config.cfg"), kSaved);
        for (const std::string& name : leftovers) WriteFile(f.path() / name, "half a save");
        for (const std::string& name : others) WriteFile(f.path() / name, "the player's");
        WriteFile(f.File("victim.txt"), "the player's other file");
        fs::create_symlink("victim.txt", f.File("config.cfg.tmp-L1nk00"));
        fs::create_directory(f.File("config.cfg.tmp-D1r000"));
        MakeFifo(f.File("config.cfg.tmp-F1f000"));
        // Another user's file, where the tests may give one away.
        WriteFile(f.File("config.cfg.tmp-0ther0"), "someone else's");
        foreign = ::chown(f.File("config.cfg.tmp-0ther0").c_str(), 4321, 4321) == 0;
    });
    EXPECT_EQ(s.TakeOutput(), "");
    EXPECT_EQ(s.game.UnlockedMissions, 5);
    for (const std::string& name : leftovers) EXPECT_FALSE(fs::exists(s.folder().path() / name)) << name;
    for (const std::string& name : others) EXPECT_TRUE(fs::exists(s.folder().path() / name)) << name;
    EXPECT_TRUE(fs::is_symlink(s.folder().File("config.cfg.tmp-L1nk00"))) << "a link is not ours to remove";
    EXPECT_EQ(ReadFile(s.folder().File("victim.txt")), "the player's other file");
    EXPECT_TRUE(fs::is_directory(s.folder().File("config.cfg.tmp-D1r000")));
    EXPECT_TRUE(fs::is_fifo(s.folder().File("config.cfg.tmp-F1f000")));
    EXPECT_TRUE(!foreign || fs::exists(s.folder().File("config.cfg.tmp-0ther0"))) << "another user's is left";

    // A save leaves nothing behind.
    const auto temporaries = [&] {
        std::set<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(s.folder().path()))
            if (entry.path().filename().string().starts_with("config.cfg.tmp")) names.insert(entry.path().filename());
        return names;
    };
    const std::set<std::string> kept = temporaries();
    s.SaveThroughOptions(true);
    // The same set of temporaries before and after shows the save leaves none of its own.
    EXPECT_EQ(temporaries(), kept);
    EXPECT_EQ(ReadFile(s.folder().File("config.cfg")), kSavedWithSoundOff);
}

// One copy of the game (or of the scenario runner) per progress folder: a second one is told so before it
// reads or writes anything there, however the first one ends.
TEST(HostileProgressFile, ASecondCopyIsKeptOffTheFolderUntilTheFirstEndsEvenByAKill)
{
    TempFolder folder, elsewhere;
    {
        const ui::FolderLock first(folder.path());
        ASSERT_EQ(first.state(), ui::FolderLock::State::Held) << first.reason();
        // A second lock inside the same process is refused too, so two copies are kept apart even
        // when they share a process.
        const ui::FolderLock second(folder.path());
        EXPECT_EQ(second.state(), ui::FolderLock::State::InUse);
        EXPECT_EQ(second.reason(), "W folderze " + folder.path().string() +
                                       " działa już inna kopia gry.\nZamknij ją: dwie kopie zapisywałyby swoje "
                                       "postępy jedna na drugiej.");
        // Locks are per folder; holding one does not affect another folder.
        EXPECT_EQ(ui::FolderLock(elsewhere.path()).state(), ui::FolderLock::State::Held) << "another folder is free";
    }
    // Destroying the FolderLock objects at the end of the block releases the folder.
    EXPECT_EQ(ui::FolderLock(folder.path()).state(), ui::FolderLock::State::Held) << "let go with the copy";

    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        // The child holds the lock, reports whether it got it, then sleeps until it is killed.
        const ui::FolderLock lock(folder.path());
        const char held = lock.state() == ui::FolderLock::State::Held ? 'y' : 'n';
        if (::write(ready[1], &held, 1) != 1) ::_exit(1);
        ::pause();
        ::_exit(0);
    }
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    EXPECT_EQ(held, 'y');
    EXPECT_EQ(ui::FolderLock(folder.path()).state(), ui::FolderLock::State::InUse) << "another process holds it";
    ::kill(holder, SIGKILL);
    ASSERT_EQ(::waitpid(holder, nullptr, 0), holder);
    ::close(ready[0]);
    ::close(ready[1]);
    EXPECT_EQ(ui::FolderLock(folder.path()).state(), ui::FolderLock::State::Held) << "the kernel let go at the kill";
    // A folder that does not exist gives Unavailable, a state distinct from InUse.
    EXPECT_EQ(ui::FolderLock(folder.path() / "missing").state(), ui::FolderLock::State::Unavailable);
}

}  // namespace
}  // namespace kr

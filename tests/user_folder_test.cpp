/*
 * Checks how the per-user data and config folders are chosen from an environment value and a home
 * folder, and how EnterProgressFolder makes, tightens and enters the progress folder. Only a
 * folder it creates is seeded with config.cfg from the starting file. Because it changes the
 * working directory, the fixture restores that directory after each test, and Play runs a script
 * in whatever folder is current, so a test must enter the folder before it plays.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "shell/progress.h"
#include "shell/progress_file.h"
#include "tests/session.h"
#include "tools/script.h"
#include "ui/user_folder.h"

namespace kr {
namespace {

using testing::Mode;
using testing::ReadFile;
using testing::TempFolder;
using Path = std::filesystem::path;

TEST(UserFolder, FollowsXdgDataHomeOrXdgConfigHomeElseHome)
{
    // The first argument stands for the XDG variable, the second for the home folder; a relative
    // or empty variable falls back to the home folder.
    EXPECT_EQ(ui::UserFolder("/x/data", "/home/a"), Path("/x/data/kruszarka"));
    EXPECT_EQ(ui::UserFolder(nullptr, "/home/a"), Path("/home/a/.local/share/kruszarka"));
    EXPECT_EQ(ui::UserFolder("", "/home/a"), Path("/home/a/.local/share/kruszarka"));
    EXPECT_EQ(ui::UserFolder("data", "/home/a"), Path("/home/a/.local/share/kruszarka")) << "a relative one is ignored";
    // A relative home leaves no folder at all, and the result tests false.
    EXPECT_FALSE(ui::UserFolder("data", "home"));
    EXPECT_FALSE(ui::UserFolder(nullptr, nullptr));

    EXPECT_EQ(ui::ConfigFolder("/x/config", "/home/a"), Path("/x/config/kruszarka"));
    EXPECT_EQ(ui::ConfigFolder(nullptr, "/home/a"), Path("/home/a/.config/kruszarka"));
    EXPECT_EQ(ui::ConfigFolder("config", "/home/a"), Path("/home/a/.config/kruszarka")) << "a relative one is ignored";
    EXPECT_FALSE(ui::ConfigFolder("", "home"));
}

// Each test may change the working folder; it is put back.
class ProgressFolderTest : public ::testing::Test {
protected:
    void TearDown() override { std::filesystem::current_path(previous); }

    // Captured when the fixture is built, before the test body moves anywhere; TearDown runs
    // before temp is destroyed, so the working directory leaves temp before temp removes itself.
    const Path previous = std::filesystem::current_path();
    TempFolder temp;
};

const Path kStartingProgress = KRUSZARKA_STARTING_PROGRESS;
// The message-box text Play prints when the progress file is missing.
const std::string kMissing = "message: Nie moge znalezc pliku konfiguracyjnego!\n";

// Runs scenario lines against a game in the working folder; what it printed, boxes included.
std::string Play(const std::string& lines)
{
    std::ostringstream out;
    script::ScriptRunner game(out, 7);
    std::istringstream player(lines);
    // A nonzero exit fails the test and attaches everything printed so far.
    EXPECT_EQ(game.Run(player), 0) << out.str();
    return out.str();
}

TEST_F(ProgressFolderTest, TheFirstStartSeedsTheProgressALaterStartKeepsWhatItFindsOrMissesIt)
{
    const Path folder = temp.path() / "data" / "kruszarka";
    // An empty string is success.
    ASSERT_EQ(EnterProgressFolder(folder, kStartingProgress), "");
    EXPECT_TRUE(std::filesystem::equivalent(std::filesystem::current_path(), folder));
    EXPECT_EQ(Mode(folder), 0700u);
    // Each level the call creates is owner-only, not just the last.
    EXPECT_EQ(Mode(temp.path() / "data"), 0700u);

    // No box: the first start reads the starting progress, and the tutorial shows in the first mission.
    EXPECT_EQ(Play("start\nexpect UnlockedMissions 1\nexpect SoundOn 1\nexpect TutorialOn 1\n"
                   "click \"Gra\"\nclick \"Misja 1\"\nclick \"Rozpocznij misję ->\"\nexpect TutorialPanel.Top 120\n"
                   "key 84\nclick \"Opcje\"\nexpect Check1.Value 1\nexpect Check2.Value 1\nclick \"Powrót\"\n"),
              "");
    EXPECT_EQ(ReadFile(folder / "config.cfg"), ReadFile(kStartingProgress));

    // The next start enters the same folder and finds the player's progress, which it leaves alone.
    testing::WriteFile(folder / "config.cfg", " 5 \r\n 0 \r\n 1 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n");
    // Leaving first makes the next call enter from outside, as a new start would.
    std::filesystem::current_path(previous);
    ASSERT_EQ(EnterProgressFolder(folder, kStartingProgress), "");
    EXPECT_EQ(Play("start\nexpect UnlockedMissions 5\nexpect SoundOn 0\n"), "");

    // A file gone missing after the first start is a missing file, as in any folder.
    std::filesystem::remove(folder / "config.cfg");
    // The folder already exists, so nothing is seeded; "answer ok" dismisses the box.
    ASSERT_EQ(EnterProgressFolder(folder, kStartingProgress), "");
    EXPECT_EQ(Play("answer ok\nstart\nexpect SoundOn 0\nexpect TutorialOn 0\n"), kMissing);
    EXPECT_TRUE(std::filesystem::is_empty(folder)) << "only a save writes the file";
}

TEST_F(ProgressFolderTest, TheSeedNeverTakesANameInUseAndWithoutTheStartingFileTheProgressIsMissing)
{
    const Path folder = temp.path() / "kruszarka";
    // A missing starting file is not an error; the folder is simply left empty.
    ASSERT_EQ(EnterProgressFolder(folder, temp.path() / "no-such.cfg"), "");
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    EXPECT_EQ(Play("answer ok\nstart\nexpect SoundOn 0\n"), kMissing);

    // Something that came to lie at the name between the look and the copy is kept.
    testing::WriteFile("config.cfg", "mine");
    // Placement::New refuses a name already taken, returns the error text and leaves the existing
    // contents.
    EXPECT_EQ(ui::PutFile("config.cfg", ReadFile(kStartingProgress), ui::Placement::New), "File exists");
    EXPECT_EQ(ReadFile("config.cfg"), "mine");
    // The refused copy leaves no extra file in the folder.
    EXPECT_EQ(std::vector<Path>(std::filesystem::directory_iterator("."), {}), std::vector<Path>{"./config.cfg"});
}

TEST_F(ProgressFolderTest, AFolderOpenToOthersIsMadeOwnerOnly)
{
    const Path folder = temp.path() / "kruszarka";
    std::filesystem::create_directory(folder);
    // perms::all opens the folder to group and others.
    std::filesystem::permissions(folder, std::filesystem::perms::all);
    ASSERT_EQ(EnterProgressFolder(folder, kStartingProgress), "");
    EXPECT_EQ(Mode(folder), 0700u);
    EXPECT_TRUE(std::filesystem::is_empty(folder)) << "a folder that was there is no first start";
}

TEST_F(ProgressFolderTest, RefusesALinkOrAFileAndStaysWhereItWas)
{
    const Path elsewhere = temp.path() / "elsewhere";
    std::filesystem::create_directory(elsewhere);
    std::filesystem::create_directory_symlink(elsewhere, temp.path() / "link");
    testing::WriteFile(temp.path() / "file", "x");
    // The working directory starts at temp so each refusal can be checked to leave it there.
    std::filesystem::current_path(temp.path());

    EXPECT_EQ(EnterProgressFolder(temp.path() / "link", kStartingProgress),
              (temp.path() / "link").string() + ": to dowiązanie symboliczne, a nie folder");
    // "file/kruszarka" fails because its parent is a regular file.
    for (const char* name : {"link", "file", "file/kruszarka"}) {
        EXPECT_NE(EnterProgressFolder(temp.path() / name, kStartingProgress), "") << name;
        EXPECT_TRUE(std::filesystem::equivalent(std::filesystem::current_path(), temp.path())) << name;
    }
    // Nothing was written through the link.
    EXPECT_TRUE(std::filesystem::is_empty(elsewhere));
}

}  // namespace
}  // namespace kr

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <sstream>

#include "shell/progress.h"
#include "shell/progress_file.h"
#include "tests/session.h"
#include "tools/script.h"
#include "ui/user_folder.h"

namespace kr {
namespace {

using testing::ReadFile;
using testing::TempFolder;
using Path = std::filesystem::path;

TEST(UserFolder, FollowsXdgDataHomeElseHome)
{
    EXPECT_EQ(ui::UserFolder("/x/data", "/home/a"), Path("/x/data/kruszarka"));
    EXPECT_EQ(ui::UserFolder(nullptr, "/home/a"), Path("/home/a/.local/share/kruszarka"));
    EXPECT_EQ(ui::UserFolder("", "/home/a"), Path("/home/a/.local/share/kruszarka"));
    EXPECT_EQ(ui::UserFolder("data", "/home/a"), Path("/home/a/.local/share/kruszarka")) << "a relative one is ignored";
    EXPECT_FALSE(ui::UserFolder("data", "home"));
    EXPECT_FALSE(ui::UserFolder(nullptr, nullptr));
}

unsigned Mode(const Path& path)
{
    struct stat status {};
    ::lstat(path.c_str(), &status);
    return status.st_mode & 07777u;
}

// Each test may change the working folder; it is put back.
class EnterFolderTest : public ::testing::Test {
protected:
    void TearDown() override { std::filesystem::current_path(previous); }

    const Path previous = std::filesystem::current_path();
    TempFolder temp;
};

const Path kStartingProgress = KRUSZARKA_STARTING_PROGRESS;

// Runs scenario lines against a game in the working folder; what it printed, boxes included.
std::string Play(const std::string& lines)
{
    std::ostringstream out;
    script::ScriptRunner game(out, 7);
    std::istringstream player(lines);
    EXPECT_EQ(game.Run(player), 0) << out.str();
    return out.str();
}

TEST_F(EnterFolderTest, ANewPlayerStartsWithSoundAndTutorialOnAndTheProgressStaysInTheFolder)
{
    const Path folder = temp.path() / "data" / "kruszarka";
    ASSERT_EQ(ui::EnterFolder(folder), "");
    EXPECT_TRUE(std::filesystem::equivalent(std::filesystem::current_path(), folder));
    EXPECT_EQ(Mode(folder), 0700u);
    EXPECT_EQ(Mode(temp.path() / "data"), 0700u);
    SeedProgress(kStartingProgress, "config.cfg");

    // No box: the first start reads the starting progress, and the tutorial shows in the first mission.
    EXPECT_EQ(Play("start\nexpect UnlockedMissions 1\nexpect SoundOn 1\nexpect TutorialOn 1\n"
                   "click \"Gra\"\nclick \"Misja 1\"\n"
                   "click \"Rozpocznij misję ->\"\nexpect TutorialPanel.Top 120\n"
                   "key 84\nclick \"Opcje\"\nexpect Check1.Value 1\nexpect Check2.Value 1\nclick \"Powrót\"\n"),
              "");
    EXPECT_EQ(ReadFile(folder / "config.cfg"), ReadFile(kStartingProgress));

    // The next start enters the same folder and finds the progress kept; the seed leaves it alone.
    testing::WriteFile(folder / "config.cfg", " 5 \r\n 0 \r\n 1 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n");
    std::filesystem::current_path(previous);
    ASSERT_EQ(ui::EnterFolder(folder), "");
    SeedProgress(kStartingProgress, "config.cfg");
    EXPECT_EQ(Play("start\nexpect UnlockedMissions 5\nexpect SoundOn 0\n"), "");
}

TEST_F(EnterFolderTest, TheSeedNeverTakesANameInUseAndAMissingOneLeavesTheMissingFileToTheStartUp)
{
    std::filesystem::current_path(temp.path());
    // A dangling link is someone's: neither followed nor replaced.
    std::filesystem::create_symlink(temp.path() / "elsewhere.cfg", "config.cfg");
    SeedProgress(kStartingProgress, "config.cfg");
    EXPECT_TRUE(std::filesystem::is_symlink("config.cfg"));
    EXPECT_FALSE(std::filesystem::exists(temp.path() / "elsewhere.cfg"));
    std::filesystem::remove("config.cfg");
    // Nor a file made between the look and the copy.
    testing::WriteFile("config.cfg", "mine");
    EXPECT_EQ(PutProgressFile("config.cfg", ReadFile(kStartingProgress), Placement::New), "File exists");
    EXPECT_EQ(ReadFile("config.cfg"), "mine");
    std::filesystem::remove("config.cfg");

    // Without the starting file the start-up meets a missing file, as it would in any folder.
    SeedProgress(temp.path() / "no-such.cfg", "config.cfg");
    EXPECT_FALSE(std::filesystem::exists("config.cfg"));
    EXPECT_EQ(Play("answer ok\nstart\nexpect SoundOn 0\nexpect TutorialOn 0\n"),
              "message: Nie moge znalezc pliku konfiguracyjnego!\n");
    EXPECT_EQ(std::vector<Path>(std::filesystem::directory_iterator("."), {}), std::vector<Path>{})
        << "nothing but the progress file is ever written here, and only by a save";
}

TEST_F(EnterFolderTest, AFolderOpenToOthersIsMadeOwnerOnly)
{
    const Path folder = temp.path() / "kruszarka";
    std::filesystem::create_directory(folder);
    std::filesystem::permissions(folder, std::filesystem::perms::all);
    ASSERT_EQ(ui::EnterFolder(folder), "");
    EXPECT_EQ(Mode(folder), 0700u);
}

TEST_F(EnterFolderTest, RefusesALinkOrAFileAndStaysWhereItWas)
{
    const Path elsewhere = temp.path() / "elsewhere";
    std::filesystem::create_directory(elsewhere);
    std::filesystem::create_directory_symlink(elsewhere, temp.path() / "link");
    testing::WriteFile(temp.path() / "file", "x");
    std::filesystem::current_path(temp.path());

    EXPECT_EQ(ui::EnterFolder(temp.path() / "link"),
              (temp.path() / "link").string() + ": to dowiązanie symboliczne, a nie folder");
    for (const char* name : {"link", "file", "file/kruszarka"}) {
        EXPECT_NE(ui::EnterFolder(temp.path() / name), "") << name;
        EXPECT_TRUE(std::filesystem::equivalent(std::filesystem::current_path(), temp.path())) << name;
    }
    EXPECT_TRUE(std::filesystem::is_empty(elsewhere));
}

}  // namespace
}  // namespace kr

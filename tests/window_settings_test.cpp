#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "tests/session.h"
#include "ui/window_settings.h"

namespace kr {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::TempFolder;
using testing::WriteFile;
using ui::WindowSettings;

// The window as it was left comes back at the next start, from a private folder made for it.
TEST(WindowSettings, KeptAndReadBack)
{
    const TempFolder temp;
    const fs::path folder = temp.path() / "config" / "kruszarka";
    EXPECT_EQ(ui::ReadWindowSettings(folder), std::nullopt) << "nothing kept yet";
    ASSERT_EQ(ui::KeepWindowSettings(folder, {1001, 700, true}), "");
    EXPECT_EQ(ReadFile(folder / "window.cfg"), "width 1001\nheight 700\nfullscreen 1\n");
    EXPECT_EQ(ui::ReadWindowSettings(folder), (WindowSettings{1001, 700, true}));
    EXPECT_EQ(testing::Mode(folder), 0700u);

    ASSERT_EQ(ui::KeepWindowSettings(folder, ui::WholeScaleWindow(2)), "");
    EXPECT_EQ(ui::ReadWindowSettings(folder), (WindowSettings{1152, 894, false}));
    EXPECT_EQ(ui::WholeScaleWindow(1), WindowSettings{});
    for (const auto& entry : fs::directory_iterator(folder)) EXPECT_EQ(entry.path().filename(), "window.cfg");
}

// Anything but the exact lines the game writes, with a size a screen can show, is no setting at all.
TEST(WindowSettings, BrokenOrHostileFileIsIgnored)
{
    EXPECT_EQ(ui::ParseWindowSettings("width 576\nheight 447\nfullscreen 0\n"), WindowSettings{});
    for (const char* broken : {
             "", "width 1001\nheight 700\n", "width 1001\nheight 700\nfullscreen 0",
             "width 1001\nheight 700\nfullscreen 0\nx\n",
             "height 700\nwidth 1001\nfullscreen 0\n", "width  1001\nheight 700\nfullscreen 0\n",
             "width 1001x\nheight 700\nfullscreen 0\n", "width 4294967297\nheight 700\nfullscreen 0\n",
             "width 575\nheight 700\nfullscreen 0\n", "width 1001\nheight 446\nfullscreen 0\n",
             "width 16385\nheight 700\nfullscreen 0\n", "width -1001\nheight 700\nfullscreen 0\n",
             "width 1001\nheight 700\nfullscreen 2\n", "width 1001\r\nheight 700\r\nfullscreen 0\r\n"})
        EXPECT_EQ(ui::ParseWindowSettings(broken), std::nullopt) << broken;
    EXPECT_EQ(ui::ParseWindowSettings("width 16384\nheight 447\nfullscreen 1\n"), (WindowSettings{16384, 447, true}));

    const TempFolder temp;
    const fs::path file = temp.path() / "window.cfg";
    WriteFile(file, "width 1001\nheight 700\nfullscreen 0\n" + std::string(300, '\n'));
    EXPECT_EQ(ui::ReadWindowSettings(temp.path()), std::nullopt) << "too large";
    fs::remove(file);
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    EXPECT_EQ(ui::ReadWindowSettings(temp.path()), std::nullopt) << "a FIFO, never waited on";
}

// Writing never follows or reuses what lies at the name, and a write that fails is told.
TEST(WindowSettings, WritingTrustsNothingAtTheName)
{
    const TempFolder temp;
    const fs::path file = temp.path() / "window.cfg";
    const fs::path victim = temp.path() / "victim";
    WriteFile(victim, "keep me");
    fs::create_symlink(victim, file);
    ASSERT_EQ(ui::KeepWindowSettings(temp.path(), {900, 700, false}), "");
    EXPECT_EQ(ReadFile(victim), "keep me");
    EXPECT_FALSE(fs::is_symlink(file));
    EXPECT_EQ(ui::ReadWindowSettings(temp.path()), (WindowSettings{900, 700, false}));

    fs::remove(file);
    fs::create_directory(file);
    EXPECT_NE(ui::KeepWindowSettings(temp.path(), {900, 700, false}), "") << "a folder in the way is told";

    // A folder that is a link is not made a home for the settings.
    fs::create_directory_symlink(temp.path() / "elsewhere", temp.path() / "linked");
    fs::create_directory(temp.path() / "elsewhere");
    EXPECT_NE(ui::KeepWindowSettings(temp.path() / "linked", {900, 700, false}), "");
    EXPECT_TRUE(fs::is_empty(temp.path() / "elsewhere"));
}

}  // namespace
}  // namespace kr

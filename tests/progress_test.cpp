/*
 * Checks the eight-number progress file end to end: FormatProgress writes it, ParseProgress reads
 * it and returns how many fields it converted, and a Session shows what the game keeps of a short
 * or unreadable file. A read that stops before eight fields shows the missing-file message and
 * opens only the first mission. The first save after such a read moves the old text to
 * config.cfg.bak. A failed save reports the system's error each time and leaves no temporary file
 * behind.
 */
#include <gtest/gtest.h>

#include "shell/progress.h"
#include "tests/session.h"

namespace kr {
namespace {

using testing::ReadFile;
using testing::Session;
using testing::WriteFile;

TEST(ProgressFile, WritesSignDigitsSpaceAndCrLfPerLine)
{
    Progress p;
    p.UnlockedMissions = 1;
    p.SoundOn = 1;
    p.TutorialOn = 1;
    // Fields go missions, sound, five attributes, then the tutorial switch last; a non-negative
    // value gets a leading space where a minus sign would go.
    EXPECT_EQ(FormatProgress(p), " 1 \r\n 1 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 1 \r\n");
    p.UnlockedMissions = 11;
    p.Strength = -3;
    // The first three lines come to 16 characters: " 11 \r\n" is six, and " 1 \r\n" and "-3 \r\n"
    // are five each.
    EXPECT_EQ(FormatProgress(p).substr(0, 16), " 11 \r\n 1 \r\n-3 \r\n");
}

TEST(ProgressFile, ReadsFieldsSeparatedBySpacesCommasAndLineEnds)
{
    Progress p;
    EXPECT_EQ(ParseProgress("3\n1\n2\n0\n1\n0\n2\n1\n", p), 8);
    EXPECT_EQ(p.UnlockedMissions, 3);
    EXPECT_EQ(p.Accuracy, 2);
    EXPECT_EQ(p.TutorialOn, 1);
    Progress q;
    // Separators may mix and repeat: commas, spaces, a tab and CRLF all split fields, and a comma
    // with spaces around it still makes one break.
    EXPECT_EQ(ParseProgress("4,0,1 , 2 1 0\r\n\t0 ,1", q), 8);
    EXPECT_EQ(q.UnlockedMissions, 4);
    EXPECT_EQ(q.Strength, 1);
    EXPECT_EQ(q.Intelligence, 2);
    EXPECT_EQ(q.Endurance, 0);
    EXPECT_EQ(q.TutorialOn, 1);
    Progress r;
    EXPECT_EQ(ParseProgress(" 5 \r\n 1 \r\n x \r\n", r), 2) << "a field that does not convert ends the read";
    // Values must fit a signed 16-bit field, -32768..32767, as the next line shows at both ends.
    EXPECT_EQ(ParseProgress(" 5 \r\n 40000 \r\n", r), 1) << "a value past 16 bits is a failed read";
    EXPECT_EQ(ParseProgress("-32768 +32767 +7 -0", r), 4);
    EXPECT_EQ(r.UnlockedMissions, -32768);
    EXPECT_EQ(r.SoundOn, 32767);
    EXPECT_EQ(r.Strength, 7);
    for (const char* field : {"+-7", "-+7", "++7", "--7", "+", "-", "7-", "0x7", "-99999999999999999999"})
        EXPECT_EQ(ParseProgress(field, r), 0) << "a sign is one character followed by digits: " << field;

    // A UTF-8 byte-order mark before the first number is skipped; anywhere else, or UTF-16's, ends the read.
    Progress marked;
    EXPECT_EQ(ParseProgress("\xEF\xBB\xBF" "6\r\n1\r\n2\r\n0\r\n1\r\n0\r\n2\r\n1\r\n", marked), 8);
    EXPECT_EQ(marked.UnlockedMissions, 6);
    EXPECT_EQ(ParseProgress("6\r\n\xEF\xBB\xBF" "1\r\n", marked), 1);
    // A UTF-16 mark is not skipped, so not even the first field converts.
    EXPECT_EQ(ParseProgress("\xFF\xFE" "6\0\r\0\n\0", marked), 0);
}

TEST(ProgressFile, PartialAndOddFilesAreReadAsFarAsTheyGoThenKeptInRange)
{
    Session partial(3, " 5 \r\n 1 \r\n 2 \r\n");
    EXPECT_EQ(partial.TakeOutput(), "message: Nie moge znalezc pliku konfiguracyjnego!\n");
    // Fields read before the failure still apply, as SoundOn and Strength show; only the mission
    // count falls back.
    EXPECT_EQ(partial.game.UnlockedMissions, 1) << "a failed read opens only the first mission";
    EXPECT_EQ(partial.game.SoundOn, 1);
    EXPECT_EQ(partial.game.Strength, 2);
    EXPECT_EQ(partial.game.Intelligence, 0);

    // What the game cannot understand may still be the player's: the next save first moves it aside, as it
    // does a file it cannot read, and only the first save does.
    const std::string sevenLines = " 5 \r\n 1 \r\n 2 \r\n 0 \r\n 1 \r\n 0 \r\n 1 \r\n";
    // Each text fails a different way: seven fields, a bad eighth, an eighth past 16 bits, a
    // UTF-16 mark, or only a line break.
    for (const std::string& text : {sevenLines, sevenLines + "+-7 \r\n", sevenLines + " 65536 \r\n",
                                     "\xFF\xFE" + sevenLines, std::string(" \r\n")}) {
        Session s(3, text);
        EXPECT_EQ(s.TakeOutput(), "message: Nie moge znalezc pliku konfiguracyjnego!\n");
        EXPECT_FALSE(std::filesystem::exists(s.folder().File("config.cfg.bak"))) << "kept until the next save";
        s.SaveThroughOptions();
        EXPECT_EQ(s.TakeOutput(), "");
        EXPECT_EQ(ReadFile(s.folder().File("config.cfg.bak")), text);
        // The new file is written from the reset state, so it starts with one open mission, not
        // the five the old text held.
        EXPECT_EQ(ReadFile(s.folder().File("config.cfg")).substr(0, 5), " 1 \r\n");
        s.SaveThroughOptions();
        // The backup is made only on the first save, so a second save does not add a numbered
        // copy.
        EXPECT_FALSE(std::filesystem::exists(s.folder().File("config.cfg.bak.1")));
    }
    // An empty file holds nothing to keep.
    Session empty(3, [](const testing::TempFolder& f) { WriteFile(f.File("config.cfg"), ""); });
    EXPECT_EQ(empty.TakeOutput(), "message: Nie moge znalezc pliku konfiguracyjnego!\n");
    empty.SaveThroughOptions();
    EXPECT_FALSE(std::filesystem::exists(empty.folder().File("config.cfg.bak")));

    Session odd(3, "99\n2\n-4\n50\n1\n2\n0\n7\n");
    EXPECT_EQ(odd.TakeOutput(), "");
    // All eight fields convert, so each is clamped instead of the file being rejected: 99 missions
    // become 11, intelligence 50 becomes 10, strength -4 becomes 0, and a sound or tutorial value
    // other than 1 counts as off.
    EXPECT_EQ(odd.game.UnlockedMissions, 11);
    EXPECT_EQ(odd.game.SoundOn, 0) << "only 1 switches sound on";
    EXPECT_EQ(odd.game.Strength, 0);
    EXPECT_EQ(odd.game.Intelligence, 10);
    EXPECT_EQ(odd.game.Dexterity, 1);
    EXPECT_EQ(odd.game.Endurance, 2);
    EXPECT_EQ(odd.game.TutorialOn, 0);
    odd.SaveThroughOptions();
    EXPECT_FALSE(std::filesystem::exists(odd.folder().File("config.cfg.bak"))) << "eight numbers are understood";

    Session marked(3, "\xEF\xBB\xBF" " 4 \r\n 1 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n");
    EXPECT_EQ(marked.TakeOutput(), "") << "a byte-order mark is skipped";
    EXPECT_EQ(marked.game.UnlockedMissions, 4);
}

TEST(ProgressFile, AFailedSaveIsToldEachTimeLeavesTheOldFileWholeAndTheGameRunning)
{
    const std::string saved = " 4 \r\n 1 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 1 \r\n";
    Session s(3, saved);
    // A folder standing where config.cfg should be makes the final rename fail.
    const std::filesystem::path file = s.folder().File("config.cfg");
    std::filesystem::rename(file, s.folder().File("kept"));
    std::filesystem::create_directories(file / "inside");
    s.SaveThroughOptions(true);
    EXPECT_EQ(s.TakeOutput(), "message: Nie udało się zapisać postępów gry: Is a directory\n");
    EXPECT_TRUE(s.game.screen.MainMenuScreen->visible);
    EXPECT_TRUE(std::filesystem::is_directory(file / "inside"));
    s.SaveThroughOptions();
    EXPECT_EQ(s.TakeOutput(), "message: Nie udało się zapisać postępów gry: Is a directory\n") << "told once per save";

    std::filesystem::remove_all(file);
    s.SaveThroughOptions();
    EXPECT_EQ(s.TakeOutput(), "");
    EXPECT_EQ(ReadFile(file), " 4 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 1 \r\n");
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(s.folder().path())) ++files;
    // The two entries are "kept" and the config.cfg that the last save wrote.
    EXPECT_EQ(files, 2) << "no temporary file is left behind by failed saves";
}

TEST(ProgressFile, ResetAskedWithNoKeepsEverythingAndYesSavesAtOnce)
{
    const std::string saved = " 6 \r\n 1 \r\n 2 \r\n 1 \r\n 1 \r\n 0 \r\n 1 \r\n 0 \r\n";
    Session s(3, saved);
    s.Click("\"Opcje\"");
    s.Run("answer no");
    s.Click("\"Resetuj postać\"");
    EXPECT_EQ(s.TakeOutput(), "message: Czy na pewno chcesz zresetować postępy w grze i zacząć wszystko od nowa?\n");
    EXPECT_EQ(s.game.UnlockedMissions, 6);
    EXPECT_EQ(ReadFile(s.folder().File("config.cfg")), saved);
    s.Run("answer yes");
    s.Click("\"Resetuj postać\"");
    // Answering yes saves at once, with missions back to one and the five attributes at zero.
    EXPECT_EQ(ReadFile(s.folder().File("config.cfg")), " 1 \r\n 1 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n");
    EXPECT_EQ(s.Print("HeroSummary.Caption"),
              "\"MOC:          0\\r\\nZRĘCZNOŚĆ:    0\\r\\nCELNOŚĆ:      0\\r\\nWYTRZYMAŁOŚĆ: 0\\r\\nINTELIGENCJA: 0\"");
}

}  // namespace
}  // namespace kr

/*
 * Checks the shell as a player meets it: the state right after start-up, the first tutorial page
 * drawn, the mission list and options taken from the progress file, the briefing typewriter and
 * maximum health, and tutorial paging. Each test builds a Session from a seed and progress text,
 * acts through clicks, keys and waits, and checks game fields or the values Print returns.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "game/texts.h"
#include "game/timer_numbers.h"
#include "shell/briefing.h"
#include "shell/screens.h"
#include "tests/session.h"

namespace kr {
namespace {

using testing::Session;

TEST(StartUp, ShowsTheMainMenuOverALockedBoardWithItsBorder)
{
    Session s;
    EXPECT_TRUE(s.game.screen.MenuLayer->visible);
    EXPECT_TRUE(s.game.screen.MainMenuScreen->visible);
    // Print must return "False" for each hidden control; streaming the name tells which one
    // failed.
    for (const char* hidden : {"MissionMenuScreen", "BriefingScreen", "OptionsScreen", "LevelUpScreen",
                               "MissionCompleteScreen", "ReturnPrompt", "NoMovesLabel", "StageDoneLabel",
                               "MissionFailedLabel"})
        EXPECT_EQ(s.Print(std::string(hidden) + ".Visible"), "False") << hidden;
    // Where the screens lie, the board locked and bordered, and the texts the player reads that no click by
    // caption reaches; the level-up rows in the order shown.
    const std::pair<const char*, const char*> shown[] = {
        {"MainMenuScreen.Left", "2280"}, {"MainMenuScreen.Top", "960"}, {"BriefingScreen.Left", "1560"},
        {"Label10(2).Top", "1290"}, {"Shape10(3).Left", "2430"}, {"Shape10(3).Top", "1090"},
        {"Shape10(3).Width", "195"}, {"Image2(0).Top", "120"}, {"Image2(6).Top", "160"},
        {"Image6(29).Visible", "False"}, {"InputReady", "False"}, {"SelectedCell", "-1"}, {"Board(19)", "-1"},
        {"Pointer", "NormalCursor"},
        {"StageDoneLabel.Caption", "\"Zadanie wykonane!\""},
        {"NoMovesLabel.Caption", "\"Brak możliwych ruchów\""},
        {"MissionFailedLabel.Caption", "\"Misja nieudana!\""},
        {"ReturnPrompt.Caption", "\"Wrócić do menu? (t/n)\""},
        {"Label9(0).Caption", "\"Zyskujesz poziom! Możesz ulepszyć jedną ze swoich cech:\""},
        {"Label9(1).Caption", "\"MOC\""}, {"Label9(2).Caption", "\"ZRĘCZNOŚĆ\""}, {"Label9(3).Caption", "\"CELNOŚĆ\""},
        {"Label9(4).Caption", "\"WYTRZYMAŁOŚĆ\""}, {"Label9(5).Caption", "\"INTELIGENCJA\""},
        {"Label13(0).Caption", "\"5x\""}, {"Label13(1).Caption", "\"5x\""},
    };
    for (const auto& [name, value] : shown) EXPECT_EQ(s.Print(name), value) << name;
    // At start-up the hint timer already runs and the fill timer does not.
    EXPECT_TRUE(s.game.timers[kHintTimer].Enabled());
    EXPECT_FALSE(s.game.timers[kFillTimer].Enabled());
    // Clicks on the border and keys on the menu do nothing.
    s.Key(kEscapeKey);
    EXPECT_EQ(s.Print("ReturnPrompt.Visible"), "False");
}

TEST(StartUp, TheFirstHintIsNeverPageFourteen)
{
    // Indexed by page number so that 14 fits; slot 0 stays unused.
    int seen[15] = {};
    for (uint32_t seed = 0; seed < 400; ++seed) {
        Session s(seed);
        const int page = s.game.TutorialPage;
        ASSERT_GE(page, 1);
        ASSERT_LE(page, 13);
        ++seen[page];
        ASSERT_EQ(s.game.screen.PageLabel->caption, std::to_string(page));
        ASSERT_EQ(s.game.screen.HintLabel->caption, kTutorialTexts[static_cast<size_t>(page)]);
    }
    // Over 400 seeds every page from 1 to 13 must appear, so the draw covers that range while
    // never reaching 14.
    for (int page = 1; page <= 13; ++page) EXPECT_GT(seen[page], 0) << page;
}

// Only the open missions take a click; the options show the switches and the hero as saved.
TEST(ScreenFlow, OpenMissionsAndTheSavedHeroAndSwitches)
{
    // Three missions unlocked, sound on, MOC 1; the remaining five values are 0.
    Session s(7, testing::ProgressText({3, 1, 1, 0, 0, 0, 0, 0}));
    s.Click("\"Gra\"");
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(s.game.screen.MissionButtons[static_cast<size_t>(i)]->enabled, i < 3) << i;
    // The fourth button is disabled, so the click leaves the mission list showing.
    s.Click("Command4(3)");
    EXPECT_TRUE(s.game.screen.MissionMenuScreen->visible);
    s.Click("\"Powrót\"");
    s.Click("\"Opcje\"");
    // Check1 matches the sound value 1 from the progress text.
    EXPECT_EQ(s.Print("Check1.Value"), "1");
    EXPECT_EQ(s.Print("Check2.Value"), "0");
    EXPECT_EQ(s.Print("HeroSummary.Caption"),
              "\"MOC:          1\\r\\nZRĘCZNOŚĆ:    0\\r\\nCELNOŚĆ:      0\\r\\nWYTRZYMAŁOŚĆ: 0\\r\\nINTELIGENCJA: 0\"");
}

TEST(ScreenFlow, BriefingTypesOneCharacterPerTickAndANewChoiceReplacesIt)
{
    // In ProgressText's order this is two missions and WYTRZYMAŁOŚĆ 1, so mission 0 gives the
    // table's 38.
    Session s(7, " 2 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 1 \r\n 0 \r\n 0 \r\n");
    s.Click("\"Gra\"");
    s.Click("\"Misja 1\"");
    EXPECT_TRUE(s.game.screen.BriefingScreen->visible);
    EXPECT_EQ(s.game.MaxHealth, 38);
    EXPECT_EQ(s.Print("Label12.Caption"), "\"\"");
    s.Advance(30);
    // The typewriter adds one character per 10 ms, so 30 ms shows three: "To ".
    EXPECT_EQ(s.Print("Label12.Caption"), "\"To \"");
    s.Advance(40);
    // 70 ms in all shows 7 characters (T, o, space, b, ę, d, z), even though ę takes two bytes.
    EXPECT_EQ(s.Print("Label12.Caption"), "\"To będz\"") << "a Polish letter is one character";
    s.Click("\"<- Wróć do menu misji\"");
    s.Advance(100);
    // After 170 ms the hidden label holds 17 characters; the size is compared in bytes.
    EXPECT_EQ(s.game.screen.BriefingLabel->caption.size(), std::string("To będzie misja s").size())
        << "typing goes on into the hidden label";
    s.Click("\"Misja 2\"");
    // Choosing the next mission recomputes health: 50 is the table's mission 1 at endurance 1, and
    // ChosenMission is zero-based.
    EXPECT_EQ(s.game.MaxHealth, 50);
    EXPECT_EQ(s.game.ChosenMission, 1);
    const std::string text = kBriefings[1];
    int characters = 0;
    // Counts UTF-8 characters by skipping continuation bytes, those whose top two bits are 10.
    for (char c : text) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    s.Advance(10 * characters);
    EXPECT_EQ(s.game.screen.BriefingLabel->caption, text);
    EXPECT_TRUE(s.game.timers[kTypewriterTimer].Enabled()) << "the tick after the last character stops the typewriter";
    s.Advance(10);
    EXPECT_FALSE(s.game.timers[kTypewriterTimer].Enabled());
}

TEST(ScreenFlow, MaximumHealthForEveryMissionAndEndurance)
{
    // Rows are endurance 0 to 2 and columns missions 0 to 9; endurance 1 at mission 3, for
    // example, gives 75.
    const int expected[3][10] = {{30, 40, 50, 60, 70, 80, 90, 100, 110, 120},
                                 {38, 50, 62, 75, 88, 100, 112, 125, 138, 150},
                                 {45, 60, 75, 90, 105, 120, 135, 150, 165, 180}};
    for (int16_t endurance = 0; endurance <= 2; ++endurance)
        for (int16_t mission = 0; mission <= 9; ++mission)
            EXPECT_EQ(MaxHealthFor(mission, endurance), expected[endurance][mission]) << mission << " " << endurance;
    // The endurance at the moment of the choice counts.
    Session s(7, " 11 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 2 \r\n 0 \r\n 0 \r\n");
    s.Click("\"Gra\"");
    s.Click("\"Misja 10\"");
    EXPECT_EQ(s.game.MaxHealth, 180);
}

TEST(Tutorial, PagesWrapAroundAndTheTimerRestartsOnAClick)
{
    Session s(7, " 1 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 1 \r\n");
    // With the tutorial switch on the panel comes home at a mission start.
    s.StartMission(0);
    EXPECT_EQ(s.Print("TutorialPanel.Top"), "120");
    // Forces page 14, which the start-up draw never picks.
    s.Run("call ShowHint 14");
    // StartMission already waited 64 × 30 = 1920 ms; this brings the two waits to 20000 ms.
    s.Advance(20000 - 64 * 30);
    // From 14, "next" wraps to 1, and "previous" from 1 wraps back to 14.
    s.Click("\"następna--->\"");
    EXPECT_EQ(s.game.TutorialPage, 1);
    s.Click("\"<---poprzednia\"");
    EXPECT_EQ(s.game.TutorialPage, 14);
    s.Advance(29999);
    EXPECT_EQ(s.game.TutorialPage, 14) << "the next automatic change comes 30 s after the click";
    // The draw may land on 14 again: blank the page number so that only a new draw can put one back.
    s.game.screen.PageLabel->caption.clear();
    // The 30000th ms after the click draws a new page and writes its number.
    s.Advance(1);
    EXPECT_EQ(s.game.screen.PageLabel->caption, std::to_string(s.game.TutorialPage));
    EXPECT_GE(s.game.TutorialPage, 1);
    EXPECT_LE(s.game.TutorialPage, 14);
    s.Click("\"X\"");
    // Closing with "X" moves the panel to Top 5000, away from its home at 120.
    EXPECT_EQ(s.Print("TutorialPanel.Top"), "5000");
    // A new stage keeps it closed; the next mission start brings it home again.
    s.game.TerminalRequired = false;
    s.Run("call CheckStageDone");
    s.Advance(7000);
    EXPECT_EQ(s.game.MissionStage, 1);
    EXPECT_EQ(s.Print("TutorialPanel.Top"), "5000");
    s.Key(84);
    s.StartMission(0);
    EXPECT_EQ(s.Print("TutorialPanel.Top"), "120");
}

}  // namespace
}  // namespace kr

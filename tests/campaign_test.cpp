// The campaign around the fights: stages in their panels, the pause between them, the won mission, the
// level-up and what reaches config.cfg.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "board/resolve.h"
#include "game/timer_numbers.h"
#include "tests/fight_helpers.h"
#include "tests/session.h"

namespace kr {
namespace {

namespace fs = std::filesystem;
using namespace testing;

// Plays mission m from the mission list: its last stage is reached as the stage-done pause would reach it, and
// its goal is finished by a real move. Ends on the mission-complete screen.
void WinMission(Session& s, int m, int lastStage)
{
    Enter(s, m, lastStage);
    s.Run("set EnemyHitChance 0\nset EnemyHealth 1\nset TerminalWork 1\nset BombWork 1");
    StartRun(s, s.game.EnemyRequired ? "111" : "444");
    s.AdvanceUntil([&] { return s.game.screen.MissionCompleteScreen->visible; });
}

std::string Shown(Session& s, const std::string& control) { return s.Print(control + ".Visible"); }

// --- A whole mission ---------------------------------------------------------------------------------------

TEST(CampaignMission1, ANewPlayerWinsMission1AndSpendsTheFirstPoint)
{
    Session s(31, "");  // no progress file yet
    const fs::path config = s.folder().File("config.cfg");
    EXPECT_EQ(s.game.UnlockedMissions, 1);
    s.StartMission(0);
    ASSERT_TRUE(s.game.InputReady);
    Expect(s, {"GoalPanel(2).Visible True", "GoalPanel(1).Visible False"});

    // The door: opened by a real move, then "Zadanie wykonane!" blinks ten times 700 ms apart.
    s.Run("set TerminalWork 1");
    StartRun(s, "444");
    const int64_t done = s.AdvanceUntil([&] { return s.game.screen.StageDoneLabel->visible; });
    EXPECT_EQ(s.game.timers[kStageDonePause].tag, "10");
    EXPECT_EQ(s.game.timers[kStageDonePause].Interval(), 700);
    Expect(s, {"DoneFrame(2).Visible True", "InputReady False"});
    for (int tick = 1; tick <= 9; ++tick) {
        SCOPED_TRACE("tick " + std::to_string(tick));
        s.Advance(static_cast<int>(done + 700 * tick - 1 - s.game.timers.Now()));
        Expect(s, {tick % 2 == 1 ? "StageDoneLabel.Visible True" : "StageDoneLabel.Visible False"});
        s.Advance(1);
        Expect(s, {tick % 2 == 1 ? "StageDoneLabel.Visible False" : "StageDoneLabel.Visible True", "MissionStage 0"});
    }
    s.Advance(699);
    Expect(s, {"MissionStage 0"});
    s.Advance(1);
    Expect(s, {"MissionStage 1", "StageDoneLabel.Visible False", "GoalPanel(2).Visible False",
               "GoalPanel(1).Visible True"});
    EXPECT_FALSE(s.game.timers[kStageDonePause].Enabled());
    EXPECT_FALSE(fs::exists(config)) << "nothing is saved between stages";

    // The robot, beaten by a real move; 7 s later the mission is won.
    s.Advance(64 * 30);
    ASSERT_TRUE(s.game.InputReady);
    s.Run("set EnemyHealth 1");
    StartRun(s, "111");
    s.AdvanceUntil([&] { return s.game.screen.StageDoneLabel->visible; });
    s.Advance(6999);
    Expect(s, {"MissionCompleteScreen.Visible False"});
    s.Advance(1);
    Expect(s, {"MissionCompleteScreen.Visible True", "Label15.Caption \"MISJA UKOŃCZONA!\""});
    EXPECT_FALSE(fs::exists(config));

    // "Wymiatam!" opens "Misja 2" and saves at once; then the level-up screen offers the first point.
    s.Click("\"Wymiatam!\"");
    EXPECT_EQ(ReadFile(config), ProgressText({2, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(s.folder().Names(), std::set<std::string>{"config.cfg"}) << "no temporary file is left";
    Expect(s, {"MissionCompleteScreen.Visible False", "LevelUpScreen.Visible True"});
}

// --- Level-ups ---------------------------------------------------------------------------------------------

TEST(CampaignLevelUp, WinningAnOlderMissionAgainUnlocksAndSavesNothing)
{
    const std::string saved = ProgressText({5, 1, 1, 1, 1, 1, 0, 1});  // four points spent
    Session s(32, saved);
    WinMission(s, 3, 2);  // "Misja 4", the newest but one
    s.Click("\"Wymiatam!\"");
    Expect(s, {"LevelUpScreen.Visible False", "MissionMenuScreen.Visible True", "UnlockedMissions 5",
               "Command4(4).Enabled True", "Command4(5).Enabled False"});
    EXPECT_EQ(ReadFile(s.folder().File("config.cfg")), saved);
}

TEST(CampaignLevelUp, PipsShowThePointsOkSavesTheChoiceAndNoPlusIsOfferedFromTwoUp)
{
    {
        Session s(33, ProgressText({2, 0, 1, 0, 0, 0, 0, 0}));  // MOC 1, one point spent of one
        const fs::path config = s.folder().File("config.cfg");
        WinMission(s, 1, 2);
        s.Click("\"Wymiatam!\"");
        // Every row offers its "+", MOC's first pip shows; OK waits for a choice, the description for the pointer.
        Expect(s, {"UnlockedMissions 3", "LevelUpScreen.Visible True", "Command7.Visible False",
                   "Label11.Visible True", "Label11.Caption \"\""});
        for (int r = 0; r < 5; ++r) EXPECT_EQ(Shown(s, "Label10(" + std::to_string(r) + ")"), "True") << r;
        for (int k = 0; k < 10; ++k)
            EXPECT_EQ(Shown(s, "Shape10(" + std::to_string(k) + ")"), k == 0 ? "True" : "False") << k;
        s.Click("Label10(0)");
        Expect(s, {"Strength 2", "Shape10(1).Visible True", "Label11.Visible False", "Command7.Visible True"});
        for (int r = 0; r < 5; ++r) EXPECT_EQ(Shown(s, "Label10(" + std::to_string(r) + ")"), "False") << r;
        EXPECT_EQ(ReadFile(config), ProgressText({3, 0, 1, 0, 0, 0, 0, 0})) << "the point is saved by OK";
        s.Click("\"OK\"");
        EXPECT_EQ(ReadFile(config), ProgressText({3, 0, 2, 0, 0, 0, 0, 0}));
        Expect(s, {"MissionMenuScreen.Visible True"});

        // At the next level-up MOC is full: two pips and no "+"; the other rows still offer one, and OK waits
        // for this level-up's choice too.
        WinMission(s, 2, 2);
        s.Click("\"Wymiatam!\"");
        Expect(s, {"LevelUpScreen.Visible True", "Command7.Visible False", "Label10(0).Visible False",
                   "Shape10(0).Visible True", "Shape10(1).Visible True"});
        for (int r = 1; r < 5; ++r) EXPECT_EQ(Shown(s, "Label10(" + std::to_string(r) + ")"), "True") << r;
        s.Click("Label10(2)");  // CELNOŚĆ
        s.Click("\"OK\"");
        EXPECT_EQ(ReadFile(config), ProgressText({4, 0, 2, 0, 0, 0, 1, 0}));
    }
    {
        // A hand-edited CELNOŚĆ of 3 shows both pips and never gets a "+".
        Session s(34, ProgressText({5, 0, 0, 0, 0, 0, 3, 0}));
        EXPECT_EQ(s.game.Accuracy, 3);
        WinMission(s, 0, 1);
        s.Click("\"Wymiatam!\"");
        Expect(s, {"LevelUpScreen.Visible True", "Label10(2).Visible False", "Shape10(4).Visible True",
                   "Shape10(5).Visible True"});
        for (int r : {0, 1, 3, 4}) EXPECT_EQ(Shown(s, "Label10(" + std::to_string(r) + ")"), "True") << r;
    }
}

TEST(CampaignFailure, ALostMissionChangesNoSavedValue)
{
    const std::string saved = ProgressText({3, 1, 1, 0, 2, 0, 0, 1});
    Session s(35, saved);
    s.StartMission(2);
    s.Run("set Health 1");
    Lay(s, Board({}));
    Swap(s, 11, 12);  // lines nothing up
    s.AdvanceUntil([&] { return s.game.screen.MissionMenuScreen->visible; });
    EXPECT_EQ(ReadFile(s.folder().File("config.cfg")), saved);
    EXPECT_EQ(s.folder().Names(), std::set<std::string>{"config.cfg"}) << "nothing was written";
    Expect(s, {"UnlockedMissions 3", "Strength 1", "Dexterity 2"});
    s.Click("\"Misja 3\"");
    Expect(s, {"BriefingScreen.Visible True"});  // the mission can be chosen again
}

TEST(CampaignStageEnd, ADoorOpenedOnATurnThatLeavesNoMoveClosesTheStageOnTheNextTurn)
{
    // Swapping 13 and 14 is the only move here (three wrenches in row 1); about a third of the refills
    // leave the board without a move.
    const std::string nearlyDead = "44142231\n31304553\n02403211\n22532002\n44521153\n30340131\n24235025\n01042534\n";
    for (uint32_t seed = 40; seed < 100; ++seed) {
        Session s(seed);
        s.StartMission(0);
        s.Run("set TerminalWork 1");
        s.SetBoard(nearlyDead);
        Swap(s, 13, 14);
        s.AdvanceUntil([&] { return s.game.screen.NoMovesLabel->visible || s.game.screen.StageDoneLabel->visible; });
        if (!s.game.screen.NoMovesLabel->visible) continue;  // this refill left a move: try another seed

        // The renewal replaces the goal check.
        Expect(s, {"TerminalRequired False", "DoneFrame(2).Visible True", "StageDoneLabel.Visible False"});
        EXPECT_FALSE(s.game.timers[kStageDonePause].Enabled());
        s.Advance(64 * 30);
        ASSERT_TRUE(s.game.InputReady);
        EXPECT_FALSE(s.game.timers[kStageDonePause].Enabled());
        StartRun(s, "000");
        s.AdvanceUntil([&] { return s.game.screen.StageDoneLabel->visible; });
        s.Advance(7000);
        EXPECT_EQ(s.game.MissionStage, 1);
        return;
    }
    FAIL() << "no seed renewed the board";
}

// --- Every stage's panels ----------------------------------------------------------------------------------

struct StageRow {
    int mission, stage;
    int bombTop, enemyTop, terminalTop;  // -1: panel hidden
    bool bombFramed, enemyFramed, terminalFramed;
    const char* bombPicture;  // what the panels show; "" where the panel is hidden
    const char* enemyPicture;
    const char* terminalPicture;
    int bombWork, bombTicks, enemyHealth, enemyAttack, enemyHitChance, terminalWork;  // of the goals set
};

// Played in this order, so the pictures "Misja 9" leaves alone are those the earlier missions put last.
constexpr StageRow kStages[] = {
    {0, 0, -1, -1, 0, false, false, true, "", "", "object 1", 0, 0, 0, 0, 0, 20},
    {0, 1, -1, 0, -1, false, true, false, "", "portrait 0", "", 0, 0, 25, 2, 25, 0},
    {1, 0, -1, 0, -1, false, true, false, "", "portrait 1", "", 0, 0, 40, 3, 35, 0},
    {1, 1, -1, 0, -1, false, true, false, "", "portrait 1", "", 0, 0, 45, 3, 35, 0},
    {1, 2, -1, 0, -1, false, true, false, "", "portrait 1", "", 0, 0, 45, 4, 35, 0},
    {2, 0, -1, 0, -1, false, true, false, "", "portrait 1", "", 0, 0, 45, 3, 40, 0},
    {2, 1, -1, 0, -1, false, true, false, "", "portrait 1", "", 0, 0, 50, 4, 40, 0},
    {2, 2, 0, -1, -1, true, false, false, "object 0", "", "", 20, 1500, 0, 0, 0, 0},
    {3, 0, -1, -1, 0, false, false, true, "", "", "object 1", 0, 0, 0, 0, 0, 35},
    {3, 1, -1, 0, -1, false, true, false, "", "portrait 1", "", 0, 0, 55, 4, 45, 0},
    {3, 2, -1, 2220, 0, false, false, true, "", "portrait 3", "object 1", 0, 0, 200, 5, 50, 25},
    {4, 0, -1, -1, 0, false, false, true, "", "", "object 1", 0, 0, 0, 0, 0, 25},
    {4, 1, -1, 2220, 0, false, false, true, "", "portrait 3", "object 0", 0, 0, 100, 5, 50, 33},
    {4, 2, 2220, 0, -1, false, true, false, "object 0", "portrait 1", "", 100, 1800, 60, 5, 45, 0},
    {5, 0, -1, 0, 2220, false, true, true, "", "portrait 1", "object 1", 0, 0, 70, 6, 50, 25},
    {5, 1, -1, 0, -1, false, true, false, "", "portrait 3", "", 0, 0, 70, 7, 55, 0},
    {5, 2, -1, 0, -1, false, true, false, "", "portrait 2", "", 0, 0, 110, 10, 25, 0},
    {6, 0, -1, 0, -1, false, true, false, "", "portrait 1", "", 0, 0, 75, 7, 55, 0},
    {6, 1, -1, 0, -1, false, true, false, "", "portrait 3", "", 0, 0, 80, 8, 55, 0},
    {6, 2, -1, 0, -1, false, true, false, "", "portrait 4", "", 0, 0, 130, 12, 35, 0},
    {7, 0, -1, 0, -1, false, true, false, "", "portrait 5", "", 0, 0, 100, 10, 50, 0},
    {7, 1, -1, 0, -1, false, true, false, "", "portrait 5", "", 0, 0, 101, 10, 51, 0},
    {7, 2, -1, 0, -1, false, true, false, "", "portrait 5", "", 0, 0, 95, 12, 40, 0},
    {8, 0, 2220, -1, 0, false, false, true, "object 0", "", "object 1", 100, 900, 0, 0, 0, 30},
    {8, 1, -1, 0, -1, false, true, false, "", "portrait 6", "", 0, 0, 110, 11, 55, 0},
    {8, 2, -1, 2220, 0, false, false, true, "", "portrait 6", "object 1", 0, 0, 220, 13, 55, 40},
    {9, 0, -1, 0, -1, false, true, false, "", "portrait 5", "", 0, 0, 110, 12, 55, 0},
    {9, 1, -1, 0, -1, false, true, false, "", "portrait 6", "", 0, 0, 120, 12, 60, 0},
    {9, 2, -1, 0, 2220, false, true, true, "", "portrait 6", "object 1", 0, 0, 125, 13, 55, 40},
    {9, 3, -1, 0, -1, false, true, false, "", "portrait 7", "", 0, 0, 250, 15, 50, 0},
};

// Leaves the panels as a fight would: bars spent, frames swapped, flags and counters used.
void Scuff(Session& s)
{
    Game& g = s.game;
    for (ui::Control* bar : {g.screen.BombWorkBar, g.screen.BombTimeBar, g.screen.EnemyHealthBar, g.screen.TerminalWorkBar})
        bar->width = 1;
    for (size_t panel = 0; panel < 3; ++panel) {
        g.screen.GoalPanel[panel]->visible = true;
        g.screen.DoneFrame[panel]->visible = true;
        g.screen.RequiredFrame[panel]->visible = true;
    }
    g.Health = 3;
    g.Resources.fill(5);
    g.SwapUnmatched = true;
    g.ImmobilisedTurns = 2;
    g.InputReady = true;
    g.BombPresent = g.EnemyPresent = g.TerminalPresent = true;
    g.BombRequired = g.EnemyRequired = g.TerminalRequired = true;
}

TEST(CampaignStages, EveryStagePlacesItsPanelsMandatoryFirst)
{
    Session s(36, ProgressText({3, 0, 0, 0, 0, 0, 0, 0}));
    s.StartMission(0);
    const char* const panels[3] = {"GoalPanel(0)", "GoalPanel(1)", "GoalPanel(2)"};
    for (const StageRow& row : kStages) {
        SCOPED_TRACE("mission " + std::to_string(row.mission) + " stage " + std::to_string(row.stage));
        Scuff(s);
        s.Run("call SetUpStage " + std::to_string(row.mission) + " " + std::to_string(row.stage));
        const int tops[3] = {row.bombTop, row.enemyTop, row.terminalTop};
        const bool framed[3] = {row.bombFramed, row.enemyFramed, row.terminalFramed};
        const char* const pictures[3] = {row.bombPicture, row.enemyPicture, row.terminalPicture};
        const char* const images[3] = {"Image8", "Image9", "Image10"};
        for (int p = 0; p < 3; ++p) {
            const std::string k = std::to_string(p);
            EXPECT_EQ(Shown(s, panels[p]), tops[p] >= 0 ? "True" : "False") << panels[p];
            if (tops[p] >= 0) {
                EXPECT_EQ(s.Print(std::string(panels[p]) + ".Top"), std::to_string(tops[p])) << panels[p];
                EXPECT_EQ(s.Print(std::string(panels[p]) + ".Left"), "6840") << panels[p];
                EXPECT_EQ(s.Print(std::string(images[p]) + ".Picture"), pictures[p]) << panels[p];
            }
            EXPECT_EQ(Shown(s, "RequiredFrame(" + k + ")"), framed[p] ? "True" : "False") << panels[p];
            EXPECT_EQ(Shown(s, "DoneFrame(" + k + ")"), "False") << panels[p];
        }
        Expect(s, {"BombWorkBar.Width 735", "BombTimeBar.Width 735", "EnemyHealthBar.Width 1455",
                   "TerminalWorkBar.Width 1455", "SwapUnmatched False", "ImmobilisedTurns 0", "InputReady False",
                   "MenuLayer.Visible False"});
        const Game& g = s.game;
        EXPECT_EQ(g.BombPresent, row.bombTop >= 0);
        EXPECT_EQ(g.EnemyPresent, row.enemyTop >= 0);
        EXPECT_EQ(g.TerminalPresent, row.terminalTop >= 0);
        EXPECT_EQ(g.BombRequired, row.bombFramed);
        EXPECT_EQ(g.EnemyRequired, row.enemyFramed);
        EXPECT_EQ(g.TerminalRequired, row.terminalFramed);
        if (row.bombTop >= 0) {
            EXPECT_EQ(g.BombWork, row.bombWork);
            EXPECT_EQ(g.BombTicks, row.bombTicks);
        }
        if (row.enemyTop >= 0) {
            EXPECT_EQ(g.EnemyHealth, row.enemyHealth);
            EXPECT_EQ(g.EnemyAttack, row.enemyAttack);
            EXPECT_EQ(g.EnemyHitChance, row.enemyHitChance);
        }
        if (row.terminalTop >= 0) {
            EXPECT_EQ(g.TerminalWork, row.terminalWork);
        }
        EXPECT_EQ(g.Health, g.MaxHealth);
        EXPECT_EQ(g.Resources, (std::array<int16_t, 6>{}));
        for (int k = 0; k < 7; ++k)
            EXPECT_EQ(Shown(s, "SkillFrames(" + std::to_string(k) + ")"), k < 3 ? "True" : "False") << k;
    }

    // "Misja 9" keeps whatever the door's panel showed last, even the bomb drawn on "Misja 5"'s door.
    s.Run("call SetUpStage 4 1");
    s.Run("call SetUpStage 8 0");
    EXPECT_EQ(s.Print("Image10.Picture"), "object 0");
    s.Run("call SetUpStage 3 0");
    EXPECT_EQ(s.Print("Image10.Picture"), "object 1");

    // One past the last stage: health refilled, panels hidden, the mission-complete screen instead.
    const int stageCounts[10] = {2, 3, 3, 3, 3, 3, 3, 3, 3, 4};
    for (int m = 0; m < 10; ++m) {
        SCOPED_TRACE("mission " + std::to_string(m));
        Scuff(s);
        s.game.screen.MissionCompleteScreen->visible = false;
        s.game.screen.MenuLayer->visible = false;
        s.game.timers[kFillTimer].SetEnabled(false);
        s.Run("call SetUpStage " + std::to_string(m) + " " + std::to_string(stageCounts[m]));
        Expect(s, {"MissionCompleteScreen.Visible True", "MenuLayer.Visible True",
                   "Command9.Tag \"" + std::to_string(m) + "\""});
        EXPECT_EQ(s.game.Health, s.game.MaxHealth);
        for (const char* panel : panels) EXPECT_EQ(Shown(s, panel), "False") << panel;
        EXPECT_FALSE(s.game.BombPresent || s.game.EnemyPresent || s.game.TerminalPresent);
        EXPECT_FALSE(s.game.timers[kFillTimer].Enabled()) << "no board for a won mission";
    }
}

}  // namespace
}  // namespace kr

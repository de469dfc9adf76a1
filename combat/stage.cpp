/*
 * Prepares one stage of a mission. SetUpStage clears the hero's resources, restores health, hides
 * every goal panel and refills their bars, then looks the stage up in StagesOf. SetGoals copies
 * the stage's goals into Game, PlacePanels stacks the panels that are present, and the board fill
 * starts. One past the last stage goes to ShowMissionComplete instead, which keeps the mission
 * number as text in the button's tag.
 */
#include "combat/stage.h"

#include <string>

#include "board/fill.h"
#include "combat/catalogue.h"
#include "game/game.h"
#include "game/sound.h"
#include "game/timer_numbers.h"
#include "hero/panel.h"
#include "hero/targeting.h"

namespace kr {
namespace {

// These are the three panel positions, filled from the top down in the order panels are placed.
constexpr float kSlotTops[3] = {0, 2220, 4440};

void CopyObjectPicture(Game& g, int panel, int16_t picture)
{
    if (picture == kKeepPicture) return;
    g.screen.GoalPicture[static_cast<size_t>(panel)]->picture = g.screen.ObjectPictures[static_cast<size_t>(picture)]->picture;
}

void SetGoals(Game& g, const StageGoals& goals)
{
    // An absent goal keeps its old work, health and tick values; only the flags that SetUpStage
    // cleared mark it as gone.
    if (goals.bomb.need != Need::Absent) {
        g.BombPresent = true;
        g.BombRequired = goals.bomb.need == Need::Required;
        g.BombWork = goals.bomb.work;
        g.BombTicks = goals.bomb.ticks;
        CopyObjectPicture(g, kBombPanel, goals.bomb.picture);
    }
    if (goals.enemy.need != Need::Absent) {
        g.EnemyPresent = true;
        g.EnemyRequired = goals.enemy.need == Need::Required;
        g.EnemyHealth = goals.enemy.health;
        g.EnemyAttack = goals.enemy.attack;
        g.EnemyHitChance = goals.enemy.hitChance;
        g.screen.GoalPicture[kEnemyPanel]->picture =
            g.screen.EnemyPortraits[static_cast<size_t>(goals.enemy.portrait)]->picture;
    }
    if (goals.terminal.need != Need::Absent) {
        g.TerminalPresent = true;
        g.TerminalRequired = goals.terminal.need == Need::Required;
        g.TerminalWork = goals.terminal.work;
        CopyObjectPicture(g, kTerminalPanel, goals.terminal.picture);
    }
}

void PlacePanels(Game& g)
{
    const bool present[3] = {g.BombPresent, g.EnemyPresent, g.TerminalPresent};
    const bool required[3] = {g.BombRequired, g.EnemyRequired, g.TerminalRequired};
    size_t slot = 0;
    // Each panel is placed at most once, because the two loops take required and optional panels
    // separately, so slot never goes past 2.
    auto place = [&](int panel, bool framed) {
        ui::Control& frame = *g.screen.GoalPanel[static_cast<size_t>(panel)];
        frame.left = 6840;
        frame.top = kSlotTops[slot++];
        frame.visible = true;
        if (framed) g.screen.RequiredFrame[static_cast<size_t>(panel)]->visible = true;
    };
    // For example, an optional bomb with a required enemy and terminal puts the enemy at 0, the
    // terminal at 2220 and the bomb at 4440.
    for (int panel = 0; panel < 3; ++panel)
        if (required[panel]) place(panel, true);
    for (int panel = 0; panel < 3; ++panel)
        if (present[panel] && !required[panel]) place(panel, false);
}

}  // namespace

void SetUpStage(Game& g, const int16_t& mission, const int16_t& stage)
{
    g.screen.SelectionMarker->visible = false;
    for (size_t s = 0; s < g.screen.SkillFrames.size(); ++s)
        g.screen.SkillFrames[s]->visible = g.UnlockedMissions > static_cast<int>(s);
    // A reset character has fewer skills: the skill cursor does not stay round a frame that is gone.
    if (g.ChosenSkill >= g.UnlockedMissions) g.screen.SkillCursor->visible = false;
    g.Resources.fill(0);
    g.Health = g.MaxHealth;
    RefreshHeroPanel(g);

    for (size_t panel = 0; panel < 3; ++panel) {
        g.screen.GoalPanel[panel]->visible = false;
        g.screen.DoneFrame[panel]->visible = false;
        g.screen.RequiredFrame[panel]->visible = false;
    }
    ui::Control* const fills[4] = {g.screen.BombWorkBar, g.screen.BombTimeBar, g.screen.EnemyHealthBar, g.screen.TerminalWorkBar};
    // fills follows the BarOutlines order built by BuildGoalPanels, so each bar gets back its
    // outline's full width.
    for (size_t bar = 0; bar < g.screen.BarOutlines.size(); ++bar) fills[bar]->width = g.screen.BarOutlines[bar]->width;
    g.BombPresent = g.EnemyPresent = g.TerminalPresent = false;
    g.BombRequired = g.EnemyRequired = g.TerminalRequired = false;
    g.ImmobilisedTurns = 0;
    // The unmatched swap this flag remembers was made on a board that is about to go.
    g.SwapUnmatched = false;

    const auto stages = StagesOf(mission);
    // A stage below 0, a stage past the one-past-last index, or an empty stage list sets no goals
    // but still builds a board.
    if (stage >= 0 && static_cast<size_t>(stage) < stages.size()) {
        SetGoals(g, stages[static_cast<size_t>(stage)]);
    } else if (!stages.empty() && static_cast<size_t>(stage) == stages.size()) {
        ShowMissionComplete(g, mission);
        return;
    }

    g.screen.MenuLayer->visible = false;
    PlacePanels(g);
    g.InputReady = false;
    PlayStart(g);
    // A bomb clock left running by the last stage must not tick into this one's fill.
    g.timers[kBombClock].SetEnabled(false);
    StartBoardFill(g);
}

void ShowMissionComplete(Game& g, const int16_t& mission)
{
    g.screen.MenuLayer->visible = true;
    g.screen.MissionCompleteScreen->visible = true;
    ShowBoardPointer(g);
    PlayMissionDone(g);
    // MissionCompleteClicked reads this tag back with TagNumber.
    g.screen.MissionCompleteButton->tag = std::to_string(mission);
}

}  // namespace kr

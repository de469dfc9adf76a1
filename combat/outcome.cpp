#include "combat/outcome.h"

#include "combat/failure.h"
#include "combat/stage.h"
#include "game/game.h"
#include "game/sound.h"
#include "game/timer_numbers.h"
#include "hero/targeting.h"

namespace kr {

void CheckStageDone(Game& g)
{
    // A hero who died on this turn has lost, whatever the turn also finished.
    if (FailureRunning(g)) return;
    if (g.BombRequired || g.TerminalRequired || g.EnemyRequired) return;
    StartCountdown(g.timers[kStageDonePause], kBlinkSteps);
    g.timers[kBombClock].SetEnabled(false);
    g.timers[kAttackTimer].SetEnabled(false);
    ShowBoardPointer(g);
    PlayGoalDone(g);
    g.screen.StageDoneLabel->visible = true;
    g.InputReady = false;
}

void StageDoneTick(Game& g)
{
    if (!BlinkAndCount(g.timers[kStageDonePause], *g.screen.StageDoneLabel)) return;
    ++g.MissionStage;
    SetUpStage(g, g.ChosenMission, g.MissionStage);
}

}  // namespace kr

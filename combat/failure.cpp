/*
 * StartFailure locks input and, unless the failure timer is already running, shows the failure
 * label, starts its blink countdown and stops the bomb clock. FailureTick blinks the label and,
 * once the count ends, opens the mission menu.
 */
#include "combat/failure.h"

#include "game/game.h"
#include "game/sound.h"
#include "game/timer_numbers.h"
#include "hero/targeting.h"

namespace kr {

bool FailureRunning(const Game& g) { return g.timers[kFailureTimer].Enabled(); }

void StartFailure(Game& g)
{
    g.InputReady = false;
    if (FailureRunning(g)) return;
    g.screen.MissionFailedLabel->visible = true;
    StartCountdown(g.timers[kFailureTimer], kBlinkSteps);
    ShowBoardPointer(g);
    PlayDefeat(g);
    g.timers[kBombClock].SetEnabled(false);
}

void FailureTick(Game& g)
{
    if (!BlinkAndCount(g.timers[kFailureTimer], *g.screen.MissionFailedLabel)) return;
    g.screen.MenuLayer->visible = true;
    g.screen.MissionMenuScreen->visible = true;
}

}  // namespace kr

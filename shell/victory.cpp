/*
 * Handles a won mission: its index comes from the complete button's tag, and the next mission is
 * unlocked and saved before the level-up is offered.
 */
#include "shell/victory.h"

#include "game/arithmetic.h"
#include "game/game.h"
#include "hero/levelup.h"
#include "shell/briefing.h"
#include "shell/progress.h"

namespace kr {

void MissionCompleteClicked(Game& g)
{
    g.screen.MissionCompleteScreen->visible = false;
    const int16_t mission = TagNumber(g.screen.MissionCompleteButton->tag);
    PrepareLevelUp(g, mission);
}

void PrepareLevelUp(Game& g, const int16_t& mission)
{
    // Indexes start at 0: winning mission 0 with 1 unlocked makes 2; mission 3 with 5 unlocked
    // changes nothing.
    if (mission + 1 >= g.UnlockedMissions) {
        g.UnlockedMissions = static_cast<int16_t>(mission + 2);
        SaveProgress(g);
    }
    EnableMissionButtons(g);
    OfferLevelUp(g);
}

void LevelUpOkClicked(Game& g)
{
    g.screen.LevelUpScreen->visible = false;
    g.screen.MissionMenuScreen->visible = true;
    SaveProgress(g);
}

}  // namespace kr

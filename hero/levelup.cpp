/*
 * Decides after a mission whether a level-up point is due and, if so, sets up the level-up screen;
 * a press on a row's "+" then spends that point. Each of the five rows owns two pips and one "+"
 * label, PlusLabels[row]. AttributePips[2*row] lights from one point and AttributePips[2*row+1] at
 * the cap of 2. Both functions reach the attribute fields through AttributeOfRow, so their row
 * numbers must match the ones ConnectHandlers gives the "+" labels.
 */
#include "hero/levelup.h"

#include "game/game.h"

namespace kr {
namespace {

constexpr int16_t kAttributeMaximum = 2;

// The attribute of each level-up row, in display order: MOC, ZRĘCZNOŚĆ, CELNOŚĆ, WYTRZYMAŁOŚĆ, INTELIGENCJA.
int16_t& AttributeOfRow(Game& g, int row)
{
    switch (row) {
    case 0: return g.Strength;
    case 1: return g.Dexterity;
    case 2: return g.Accuracy;
    case 3: return g.Endurance;
    default: return g.Intelligence;
    }
}

}  // namespace

void OfferLevelUp(Game& g)
{
    const int spent = g.Strength + g.Intelligence + g.Dexterity + g.Endurance + g.Accuracy;
    // One point is due per mission won after the first: with UnlockedMissions 3 and one point
    // spent, 1 < 2 and the screen shows; with two spent, the mission list shows instead.
    if (spent >= g.UnlockedMissions - 1) {
        g.screen.MissionMenuScreen->visible = true;
        return;
    }
    g.screen.LevelUpOk->visible = false;
    // Every pip is hidden and every "+" shown first, so the row loop below only has to light pips
    // and hide "+" labels.
    for (size_t i = 0; i < g.screen.AttributePips.size(); ++i) {
        if (i < g.screen.PlusLabels.size()) g.screen.PlusLabels[i]->visible = true;
        g.screen.AttributePips[i]->visible = false;
    }
    for (int row = 0; row < 5; ++row) {
        const int16_t points = AttributeOfRow(g, row);
        const size_t r = static_cast<size_t>(row);
        if (points > 0) g.screen.AttributePips[2 * r]->visible = true;
        // A hand-edited file may hold more than the cap: no "+" is ever offered from 2 up.
        if (points >= kAttributeMaximum) {
            g.screen.AttributePips[2 * r + 1]->visible = true;
            g.screen.PlusLabels[r]->visible = false;
        }
    }
    g.screen.LevelUpScreen->visible = true;
    g.screen.AttributeDescription->caption.clear();
    g.screen.AttributeDescription->visible = true;
}

void PlusClicked(Game& g, int row)
{
    int16_t& attribute = AttributeOfRow(g, row);
    ++attribute;
    const size_t r = static_cast<size_t>(row);
    g.screen.AttributePips[2 * r]->visible = true;
    if (attribute >= kAttributeMaximum) g.screen.AttributePips[2 * r + 1]->visible = true;
    // All "+" labels hide, not just this row's, so one offer gives exactly one point and OK is the
    // only way on.
    for (ui::Control* plus : g.screen.PlusLabels) plus->visible = false;
    g.screen.AttributeDescription->visible = false;
    g.screen.LevelUpOk->visible = true;
}

}  // namespace kr

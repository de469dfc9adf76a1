/*
 * Draws the hero's state on the panel: the health bar and its number, up to six icons per resource
 * row, and each skill's green border. UseSkill reads that border as leave to use the skill.
 * Affordable compares each row's price from the price table with the counter of the gem kind that
 * row stands for.
 */
#include "hero/panel.h"

#include <string>

#include "combat/failure.h"
#include "game/game.h"
#include "hero/skill_catalogue.h"

namespace kr {
namespace {

constexpr int kResourceCap = 6;

int16_t RowCounter(const Game& g, int row) { return g.Resources[static_cast<size_t>(kResourceRowKind[row])]; }

}  // namespace

bool Affordable(const Game& g, SkillIndex skill)
{
    for (int row = 0; row < kResourceRows; ++row)
        if (CostOf(g, skill, row) > RowCounter(g, row)) return false;
    return true;
}

void RefreshHeroPanel(Game& g)
{
    ui::Control& fill = *g.screen.HealthFill;
    const ui::Control& frame = *g.screen.HealthFrame;
    g.screen.HealthLabel->caption = std::to_string(g.Health);
    if (g.Health > 0) {
        // The bar fills upward from the frame's bottom in proportion to health: a 200-high frame
        // at 30 of 120 health gives a 50-high fill whose top sits 150 below the frame's top.
        fill.height = static_cast<float>(static_cast<double>(frame.height) * g.Health / g.MaxHealth);
        fill.top = frame.top + frame.height - fill.height;
    } else {
        StartFailure(g);
        fill.height = 0;
        fill.top = frame.top + frame.height;
    }

    // Every counter, not only the five shown rows, is cut to six, the number of icons a row has.
    for (int16_t& counter : g.Resources)
        if (counter > kResourceCap) counter = kResourceCap;
    for (int row = 0; row < kResourceRows; ++row) {
        const int shown = RowCounter(g, row);
        for (int k = 0; k < 6; ++k) g.screen.ResourceIcons[static_cast<size_t>(6 * row + k)]->visible = k < shown;
    }

    // Affordability is set for all seven skills first; the lines below only switch borders off,
    // never on.
    for (SkillIndex skill : kSkills) g.screen.SkillHighlight[static_cast<size_t>(skill)]->visible = Affordable(g, skill);
    if (!g.EnemyPresent) {
        g.screen.SkillHighlight[kAimedShot]->visible = false;
        g.screen.SkillHighlight[kDeadlyBullets]->visible = false;
    }
    // A targeting skill already paid for cannot be paid for again before its target is pressed.
    if (g.TeleportPending) g.screen.SkillHighlight[kTeleport]->visible = false;
    if (g.GrenadePending) g.screen.SkillHighlight[kGrenade]->visible = false;
    if (g.BlastPending) g.screen.SkillHighlight[kBlast]->visible = false;
}

}  // namespace kr

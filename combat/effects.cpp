/*
 * Applies a cleared run to the fight. ApplyRunEffects picks effects by the run's kind: sounds,
 * DoEngineering, HealHero, or a shot through ShootEnemy to DamageEnemy; for any other gem kind it
 * adds to that kind's resource counter. DamageEnemy and DoEngineering both subtract from a goal's
 * points and shrink its bar with ShrinkBar. At zero or below they clear the goal's present and
 * required flags and mark it done. When an enemy is present, DamageEnemy also starts the rise
 * timer, and DamageRiseTick uses its ticks to lift the damage label away.
 */
#include "combat/effects.h"

#include <algorithm>

#include "board/grid.h"
#include "game/arithmetic.h"
#include "game/game.h"
#include "game/sound.h"
#include "game/timer_numbers.h"

namespace kr {
namespace {

// The bar keeps the proportion of what is left: its new width is left x width / (left + taken),
// computed in floating point from the current width (16 bits would overflow).
void ShrinkBar(ui::Control& bar, int16_t left, int16_t taken)
{
    // The current width already stands for left + taken, so repeated hits keep the bar at the
    // share still left. A bar 1455 wide with 60 left after 40 taken becomes 873 wide.
    bar.width = static_cast<float>(static_cast<double>(left) * bar.width / (left + taken));
}

void MarkGoalDone(Game& g, int panel, ui::Control& bar)
{
    g.screen.RequiredFrame[static_cast<size_t>(panel)]->visible = false;
    g.screen.DoneFrame[static_cast<size_t>(panel)]->visible = true;
    bar.width = 1;
}

}  // namespace

void ApplyRunEffects(Game& g, int16_t kind, int16_t power, int16_t greens)
{
    // These are separate ifs, not a chain, so a kind that sounds here can still add to its counter
    // below if IsGem holds for it.
    if (kind == 0 || kind == 2) PlayReload(g);
    if (kind == 3) PlayImpact(g);
    if (kind == 4) DoEngineering(g, power);
    if (kind == 5) HealHero(g, power);
    if (kind == kBrownBullet) {
        if (g.EnemyPresent) PlayShot(g);
        const int16_t amount =
            g.DeadlyBulletsTurns > 0 ? To16((g.Strength + 2) * power, "ApplyRunEffects") : power;
        ShootEnemy(g, amount, greens);
    }
    if (IsGem(kind) && kind != kBrownBullet) {
        int16_t& counter = g.Resources[static_cast<size_t>(kind)];
        // A run adds power - 1, so a run of 3 adds 2; kind indexes the six counters directly.
        counter = To16(counter + power - 1, "ApplyRunEffects");
    }
}

void ShootEnemy(Game& g, const int16_t& amount, const int16_t& greenTips)
{
    DamageEnemy(g, To16((amount + g.Accuracy) * (greenTips + 1), "ShootEnemy"));
}

void DamageEnemy(Game& g, int16_t damage)
{
    if (!g.EnemyPresent) {
        PlayImpact(g);
        return;
    }
    ui::Control& bar = *g.screen.EnemyHealthBar;
    ui::Control& marker = *g.screen.HitMarker;
    // The marker appears only once the bar is narrower than its outline, placed at the bar's end
    // as it was before this hit. Further hits while it shows restart its timer but leave its place
    // unchanged.
    if (bar.width < g.screen.BarOutlines[2]->width) {
        if (!marker.visible) {
            marker.left = bar.left + bar.width;
            marker.visible = true;
        }
        g.timers[kMarkerTimer].Restart();
    }
    g.EnemyHealth = To16(g.EnemyHealth - damage, "DamageEnemy");
    if (g.EnemyHealth > 0) {
        ShrinkBar(bar, g.EnemyHealth, damage);
    } else {
        g.EnemyPresent = false;
        g.EnemyRequired = false;
        MarkGoalDone(g, kEnemyPanel, bar);
    }
    g.screen.DamageLabel->top = g.screen.HealthLabel->top;
    g.screen.HeroShotFrame->visible = true;
    g.timers[kRiseTimer].SetEnabled(true);
}

void DoEngineering(Game& g, const int16_t& amount)
{
    const int16_t points = To16(amount + g.Dexterity, "DoEngineering");
    const bool bomb = g.BombRequired || (!g.TerminalRequired && g.BombPresent);
    // For example, with the terminal required and the bomb present but optional, bomb is false, so
    // the terminal gets the points.
    const bool terminal = !bomb && (g.TerminalRequired || g.TerminalPresent);
    if (!bomb && !terminal) {
        PlayImpact(g);
        return;
    }
    PlayEngineer(g);
    int16_t& work = bomb ? g.BombWork : g.TerminalWork;
    ui::Control& bar = bomb ? *g.screen.BombWorkBar : *g.screen.TerminalWorkBar;
    work = To16(work - points, "DoEngineering");
    if (work > 0) {
        ShrinkBar(bar, work, points);
        return;
    }
    if (bomb) {
        g.BombPresent = false;
        g.BombRequired = false;
    } else {
        g.TerminalPresent = false;
        g.TerminalRequired = false;
    }
    MarkGoalDone(g, bomb ? kBombPanel : kTerminalPanel, bar);
}

void HealHero(Game& g, const int16_t& amount)
{
    if (g.Health >= g.MaxHealth)
        PlayImpact(g);
    else
        PlayHeal(g);
    const int16_t healed = To16(g.Health + amount + g.Intelligence, "HealHero");
    g.Health = std::min(healed, g.MaxHealth);
}

void DamageRiseTick(Game& g)
{
    ui::Control& label = *g.screen.DamageLabel;
    label.top -= 40;
    // The label starts at 385, where the health label is built. It reaches 185 on the fifth tick,
    // which hides the shot frame, and 25 on the ninth, which ends the rise.
    if (label.top < 200) g.screen.HeroShotFrame->visible = false;
    if (label.top < 50) {
        label.visible = false;
        g.timers[kRiseTimer].SetEnabled(false);
    }
}

void HitMarkerTick(Game& g)
{
    g.screen.HitMarker->visible = false;
    g.timers[kMarkerTimer].SetEnabled(false);
}

}  // namespace kr

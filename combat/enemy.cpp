/*
 * Runs the enemy's side of each turn. EnemyTurnGate counts down the deadly-bullet and immobilised
 * turns and decides whether the enemy attacks. StartEnemyAttack locks input and starts the attack
 * timer's countdown from 4; each EnemyAttackTick blinks the enemy's required frame and the last
 * one fires. BombClockTick shortens the bomb's time bar each tick and, at zero, fails the mission
 * and stops the mission clocks.
 */
#include "combat/enemy.h"

#include <string>

#include "combat/failure.h"
#include "game/arithmetic.h"
#include "game/game.h"
#include "game/sound.h"
#include "game/timer_numbers.h"
#include "hero/bullet_time.h"
#include "hero/panel.h"
#include "hero/targeting.h"

namespace kr {
namespace {

void Fire(Game& g)
{
    const int16_t roll = Round16(g.random.Draw() * 100.0f, "EnemyAttackTick");
    if (roll < g.EnemyHitChance) {
        const int16_t spread = Round16(20.0f - g.random.Draw() * 40.0f, "EnemyAttackTick");
        const int16_t product = To16(g.EnemyAttack * spread, "EnemyAttackTick");
        // The spread is 20 - 40 x Draw(), rounded. For example, attack 10 with spread -15 gives a
        // product of -150; -1.5 rounds to -2, so the damage is 8.
        const int16_t damage = To16(g.EnemyAttack + Round16(product / 100.0, "EnemyAttackTick"), "EnemyAttackTick");
        g.Health = To16(g.Health - damage, "EnemyAttackTick");
        RefreshHeroPanel(g);
        PlayShot(g);
        g.screen.DamageLabel->caption = std::to_string(damage);
        g.screen.DamageLabel->visible = true;
    } else {
        PlayMiss(g);
    }
    g.screen.DamageLabel->top = g.screen.HealthLabel->top;
    g.timers[kRiseTimer].SetEnabled(true);
}

}  // namespace

void EnemyTurnGate(Game& g, TurnKind turn)
{
    if (turn == TurnKind::Move && g.DeadlyBulletsTurns > 0) --g.DeadlyBulletsTurns;
    // An immobilised turn also skips the toggle, so the bullet-time alternation pauses along with
    // the enemy.
    if (g.ImmobilisedTurns > 0) {
        --g.ImmobilisedTurns;
        return;
    }
    g.EnemyAttackToggle = !g.EnemyAttackToggle;
    // In bullet time the enemy acts only when the toggle has just turned true, which is every
    // second counted turn. A Heal turn counts as able even with no enemy or no health.
    const bool onItsTurn = !BulletTimeRunning(g) || g.EnemyAttackToggle;
    const bool able = turn == TurnKind::Heal || (g.Health > 0 && g.EnemyPresent);
    if (onItsTurn && able) StartEnemyAttack(g);
}

void StartEnemyAttack(Game& g)
{
    g.InputReady = false;
    g.form.pointer = ui::CursorPicture(ui::EnemyTurnCursor);
    StartCountdown(g.timers[kAttackTimer], 4);
}

void EnemyAttackTick(Game& g)
{
    ui::Timer& attack = g.timers[kAttackTimer];
    ui::Control& frame = *g.screen.RequiredFrame[kEnemyPanel];
    if (TakeStep(attack) > 0) {
        frame.visible = !frame.visible;
        return;
    }
    Fire(g);
    if (!g.EnemyRequired) frame.visible = false;
    attack.SetEnabled(false);
    // A hero killed by this shot, or a renewal still filling, keeps the board locked.
    if (NothingRunning(g.timers)) g.InputReady = true;
    ShowBoardPointer(g);
}

void StopMissionClocks(Game& g)
{
    for (int timer = kFillTimer; timer <= kBombClock; ++timer) g.timers[timer].SetEnabled(false);
    EndBulletTime(g);
}

void BombClockTick(Game& g)
{
    g.BombTicks = To16(g.BombTicks - 1, "BombClockTick");
    if (g.BombTicks > 0) {
        ui::Control& bar = *g.screen.BombTimeBar;
        // The bar keeps ticks / (ticks + 1) of its current width: going from 4 ticks to 3 keeps
        // 3/4. This makes it shrink in even steps down to the last tick.
        bar.width = static_cast<float>(static_cast<double>(bar.width) * g.BombTicks / (g.BombTicks + 1));
        return;
    }
    StartFailure(g);
    PlayBoom(g);
    StopMissionClocks(g);
}

}  // namespace kr

#include "hero/skills.h"

#include "combat/effects.h"
#include "combat/enemy.h"
#include "combat/outcome.h"
#include "game/arithmetic.h"
#include "game/game.h"
#include "game/sound.h"
#include "hero/bullet_time.h"
#include "hero/panel.h"
#include "hero/targeting.h"

namespace kr {
namespace {

// The green border promised the hero can pay, so no counter goes below zero.
void Spend(Game& g, SkillIndex skill)
{
    for (int row = 0; row < kResourceRows; ++row) {
        int16_t& counter = g.Resources[static_cast<size_t>(kResourceRowKind[row])];
        counter = To16(counter - CostOf(g, skill, row), "Spend");
    }
}

void AimedShot(Game& g)
{
    const int16_t roll = Round16(g.random.Draw() * 100.0f, "AimedShot");
    const int16_t tier = roll < 34 ? 1 : roll < 67 ? 2 : 3;
    PlayShot(g);
    // The aimed shot is not a run of bullets: the enemy loses the tier plus the strength, accuracy adds nothing.
    DamageEnemy(g, To16(tier + g.Strength, "AimedShot"));
    Spend(g, kAimedShot);
    g.ImmobilisedTurns = 2;
    RefreshHeroPanel(g);
    CheckStageDone(g);
}

void Teleport(Game& g)
{
    g.TeleportPending = true;
    ShowBoardPointer(g);
    Spend(g, kTeleport);
    RefreshHeroPanel(g);
}

void BulletTime(Game& g)
{
    StartBulletTime(g);
    Spend(g, kBulletTime);
    PlayBulletTime(g);
    RefreshHeroPanel(g);
}

void Grenade(Game& g)
{
    Spend(g, kGrenade);
    g.GrenadePending = true;
    ShowBoardPointer(g);
    RefreshHeroPanel(g);
}

void Healing(Game& g)
{
    Spend(g, kHealing);
    const int16_t roll = Round16(g.random.Draw() * static_cast<float>((g.Intelligence + 1) * 5), "Healing");
    const int16_t amount = To16(roll + g.Intelligence * 5 + 10, "Healing");
    HealHero(g, amount);
    RefreshHeroPanel(g);
    // Healing in a fight costs the hero a turn.
    if (g.EnemyPresent) EnemyTurnGate(g, TurnKind::Heal);
}

void Blast(Game& g)
{
    g.BlastPending = true;
    ShowBoardPointer(g);
    Spend(g, kBlast);
    RefreshHeroPanel(g);
}

void DeadlyBullets(Game& g)
{
    PlayReload(g);
    // A second use while active starts the three moves again; it does not add to them.
    g.DeadlyBulletsTurns = 3;
    Spend(g, kDeadlyBullets);
    RefreshHeroPanel(g);
}

}  // namespace

void UseSkill(Game& g, SkillIndex skill)
{
    if (!g.InputReady || !g.screen.SkillHighlight[static_cast<size_t>(skill)]->visible) return;
    switch (skill) {
    case kAimedShot: AimedShot(g); break;
    case kTeleport: Teleport(g); break;
    case kBulletTime: BulletTime(g); break;
    case kGrenade: Grenade(g); break;
    case kHealing: Healing(g); break;
    case kBlast: Blast(g); break;
    case kDeadlyBullets: DeadlyBullets(g); break;
    }
}

}  // namespace kr

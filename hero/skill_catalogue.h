#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace kr {

class Game;

// The skills by their place in the panel, top to bottom.
enum SkillIndex : int16_t {
    kAimedShot = 0,
    kTeleport = 1,
    kBulletTime = 2,
    kGrenade = 3,
    kHealing = 4,
    kBlast = 5,
    kDeadlyBullets = 6,
};
inline constexpr int kSkillCount = 7;
inline constexpr std::array<SkillIndex, kSkillCount> kSkills{kAimedShot, kTeleport, kBulletTime, kGrenade,
                                                             kHealing,   kBlast,    kDeadlyBullets};

inline constexpr int kResourceRows = 5;
// The gem kind counted in each resource row: grey bullet, wrench, red cross, crosshair, grenade.
inline constexpr int16_t kResourceRowKind[kResourceRows] = {0, 4, 5, 3, 2};

// Fills the constant price table: entry = resource row x 7 + skill index.
void FillSkillCost(Game& g);
int16_t CostOf(const Game& g, SkillIndex skill, int row);

// The skill whose price slots hold cost icon `slot` (six slots a skill).
inline SkillIndex SkillOfCostSlot(int slot) { return kSkills[static_cast<size_t>(slot / 6)]; }

}  // namespace kr

#pragma once

#include "hero/skill_catalogue.h"

namespace kr {

class Game;

// Pays for the skill and acts at once or arms its target; nothing while input is locked or while the skill's
// frame shows no green border.
void UseSkill(Game& g, SkillIndex skill);

}  // namespace kr

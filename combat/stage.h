#pragma once
#include <cstdint>

namespace kr {

class Game;

// Prepares the game screen for one stage: full health, no resources, the goal panels of the stage
// (mandatory ones first, in the order bomb, enemy, terminal), and a new board. One past the last
// stage shows the mission-complete screen instead.
void SetUpStage(Game& g, const int16_t& mission, const int16_t& stage);

// "MISJA UKOŃCZONA!" over the menu layer; its button "Wymiatam!" remembers the mission won.
void ShowMissionComplete(Game& g, const int16_t& mission);

}  // namespace kr

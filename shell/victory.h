#pragma once
#include <cstdint>

namespace kr {

class Game;

// "Wymiatam!": leaves the mission-complete screen and goes on as PrepareLevelUp does for the mission won.
void MissionCompleteClicked(Game& g);
// Unlocks the next mission when the newest one was won (and saves at once), then offers the level-up.
void PrepareLevelUp(Game& g, const int16_t& mission);
// "OK" on the level-up screen: back to the mission list, and the point spent is saved.
void LevelUpOkClicked(Game& g);

}  // namespace kr

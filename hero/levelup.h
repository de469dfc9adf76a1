#pragma once

namespace kr {

class Game;

// Shows the level-up screen when a point is due (fewer points spent than missions won), or else the mission
// list.
void OfferLevelUp(Game& g);
void PlusClicked(Game& g, int row);

}  // namespace kr

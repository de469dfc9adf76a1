#pragma once

namespace kr {

class Game;

// When no mandatory goal is left: the 7 s "Zadanie wykonane!" pause, then the next stage.
void CheckStageDone(Game& g);
void StageDoneTick(Game& g);

}  // namespace kr

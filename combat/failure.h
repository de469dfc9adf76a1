#pragma once

namespace kr {

class Game;

// Blocks input, blinks "Misja nieudana!" for 7 s and returns to the mission list. A failure already
// under way is not started again.
void StartFailure(Game& g);
bool FailureRunning(const Game& g);
void FailureTick(Game& g);

}  // namespace kr

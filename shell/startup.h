#pragma once
#include <cstdint>

namespace kr {

class Game;

// Prepares all state before the window is first shown; the host hands in the clock-derived seed. The host
// holds the progress folder's lock (ui::FolderLock) first: the start-up clears what killed saves left there.
void StartUp(Game& g, uint32_t seed);

}  // namespace kr

#pragma once
#include <filesystem>
#include <string>

#include "shell/progress_text.h"

namespace kr {

class Game;

// Reads config.cfg into the game's variables; false when the file is missing, unreadable or incomplete, in
// which case the values read keep what was read and UnlockedMissions becomes 1. Values are kept in the
// ranges later rules can handle. A file that exists but cannot be read or understood is kept: the next save
// moves it aside.
bool LoadProgress(Game& g);

// What to tell the player after LoadProgress returned false.
std::string LoadFailureMessage(const Game& g);

// Makes `folder` the working folder the progress is kept in, as ui::EnterFolder does, and returns why it
// cannot be, or an empty text. The first start, which makes the folder, gets the game's starting progress
// copied from `starting` (first mission open, sound and tutorial on), so that a new player meets no missing
// file; a file that goes missing later is met as the start-up always meets a missing file.
std::string EnterProgressFolder(const std::filesystem::path& folder, const std::filesystem::path& starting);

// Writes config.cfg through a fresh temporary file renamed over it, so a failed save leaves the old file whole.
// A failure is told to the player, and the game goes on.
void SaveProgress(Game& g);

}  // namespace kr

#pragma once
#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "game/game.h"
#include "tests/temp_folder.h"
#include "tools/script.h"

namespace kr::testing {

// A progress file's text: unlocked missions, sound, MOC, INTELIGENCJA, ZRĘCZNOŚĆ, WYTRZYMAŁOŚĆ, CELNOŚĆ, tutorial.
std::string ProgressText(std::initializer_list<int> values);

// The game under the headless host and a virtual clock, driven through the scenario language, the
// same entry points a player uses.
class Session {
    TempFolder folder_;
    std::ostringstream out_;
    script::ScriptRunner runner_;

public:
    explicit Session(uint32_t seed = 7, const std::string& progress = ProgressText({1, 0, 0, 0, 0, 0, 0, 0}));
    // Starts after `plant` has put whatever it likes into the working folder.
    Session(uint32_t seed, const std::function<void(const TempFolder&)>& plant);

    // Runs scenario lines; returns the runner's exit code (0 unless an expect failed or a line was bad).
    int Run(const std::string& lines);
    void Click(const std::string& target) { Must("click " + target); }
    void Press(const std::string& target) { Must("press " + target); }
    void Press(int cell) { Must("press Image1(" + std::to_string(cell) + ")"); }
    void Key(int code) { Must("key " + std::to_string(code)); }
    void Advance(int ms) { Must("wait " + std::to_string(ms)); }
    // Advances the clock a millisecond at a time until `done` holds, and returns that moment; a test failure
    // when it has not held after `limit` ms.
    int64_t AdvanceUntil(const std::function<bool()>& done, int limit = 20000);
    // Rows 1..8 of the board, "0"-"5" a kind, "g" a green-tipped bullet.
    void SetBoard(const std::string& rows);
    std::string Print(const std::string& name);
    // Output printed so far, and cleared.
    std::string TakeOutput();
    // The sound channels played since the last call.
    std::vector<int> Sounds();

    // Opens the options, switches the sound over when asked, and goes back, which saves the progress.
    void SaveThroughOptions(bool switchSound = false);

    // Starts mission `index` (0-based) from the main menu or the mission list and lets the board fill.
    void StartMission(int index);

    const TempFolder& folder() const { return folder_; }
    Game& game;

private:
    void Must(const std::string& line);
};

}  // namespace kr::testing

#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "game/game.h"
#include "tools/record.h"
#include "ui/sdl/game_window.h"
#include "ui/sdl/tests/offscreen.h"

namespace kr::sdl::testing {

// The real window with its input written down, driven by SDL events and a clock of our own; the recording is
// then replayed by the scenario runner in an empty folder.
class RecordedWindow : public ::testing::Test {
protected:
    // Starts the game on whatever progress the test put into `home`.
    void Start(uint32_t seed);
    // Real time passing in uneven steps, the way the loop sees it.
    void Pass(double milliseconds);
    // The recording, closed as the game ends, replayed headless from an empty folder: true when the replay ends
    // in the state the game played ended in.
    ::testing::AssertionResult ReplaysToTheSameState();

    OffscreenVideo video;
    TempFolder home, empty;
    ui::ScriptedMessages messages;
    record::AnswerLog answers{messages};
    ui::RecordedSound sound;
    std::unique_ptr<Game> game;
    // Outlives the recorder, which writes its last lines into it as it ends.
    std::string script;
    std::optional<record::Recorder> recorder;
    std::unique_ptr<GameWindow> window;
    double clock = 0;
};

}  // namespace kr::sdl::testing

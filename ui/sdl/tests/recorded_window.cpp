/*
 * Drives a real game window through a recorder whose lines are appended to `script`, then replays
 * that script headless and compares snapshots of both games. Start must run before Pass or
 * ReplaysToTheSameState, since both use the window it builds.
 */
#include "ui/sdl/tests/recorded_window.h"

#include <sstream>

#include "shell/startup.h"
#include "tools/script.h"

namespace kr::sdl::testing {

void RecordedWindow::Start(uint32_t seed)
{
    game = std::make_unique<Game>(Host{answers, sound}, home.File("config.cfg"));
    window = std::make_unique<GameWindow>(*game, SourceAssets(), 1);
    StartUp(*game, seed);
    // The recorder's only output is this callback, so everything it writes, its closing lines
    // included, ends up in `script`.
    recorder.emplace(*game, answers, [this](const std::string& lines) { script += lines; });
    recorder->Started(seed);
    window->Record(&*recorder);
    window->Tick(clock);
}

void RecordedWindow::Pass(double milliseconds)
{
    for (const double end = clock + milliseconds; clock < end;) {
        // Steps of at most 16.7 ms, the last one cut short: passing 40 ms from 0 ticks at 16.7,
        // 33.4 and 40.
        clock = std::min(clock + 16.7, end);
        window->Tick(clock);
    }
}

::testing::AssertionResult RecordedWindow::ReplaysToTheSameState()
{
    // The window lets go of the recorder before it is destroyed, and destroying it writes its last
    // lines into the script.
    window->Record(nullptr);
    recorder.reset();
    std::ostringstream out;
    script::ScriptRunner runner(out, 0, {}, empty.File("config.cfg"));
    std::istringstream in(script);
    // A failed run reports the runner's output followed by the whole script.
    if (runner.Run(in) != 0) return ::testing::AssertionFailure() << out.str() << script;
    const std::string played = record::Snapshot(*game), replayed = record::Snapshot(runner.game());
    if (replayed == played) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "played:\n" << played << "replayed:\n" << replayed << script;
}

}  // namespace kr::sdl::testing

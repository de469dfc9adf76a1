/*
 * Runs the game for tests: each constructor prepares config.cfg in a temporary folder, builds a
 * ScriptRunner writing into out_, and runs "start". Must throws with all output so far on a
 * nonzero exit code. Print and Sounds clear out_ first, so they parse only their own command's
 * reply.
 */
#include "tests/session.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace kr::testing {

// Each value becomes " n \r\n", so {1, 0} gives " 1 \r\n 0 \r\n", the form of the tests' literal
// progress strings.
std::string ProgressText(std::initializer_list<int> values)
{
    std::string text;
    for (int value : values) text += " " + std::to_string(value) + " \r\n";
    return text;
}

namespace {

std::filesystem::path Prepare(const TempFolder& folder, const std::string& progress)
{
    const std::filesystem::path file = folder.File("config.cfg");
    // An empty progress string writes no file.
    if (!progress.empty()) WriteFile(file, progress);
    return file;
}

}  // namespace

// Prepare runs as runner_'s argument, so the file is written before the runner exists; folder_ is
// ready because it is declared before runner_.
Session::Session(uint32_t seed, const std::string& progress)
    : runner_(out_, seed, {}, Prepare(folder_, progress)), game(runner_.game())
{
    Must("start");
}

Session::Session(uint32_t seed, const std::function<void(const TempFolder&)>& plant)
    : runner_(out_, seed, {}, folder_.File("config.cfg")), game(runner_.game())
{
    // plant fills the folder after the runner is built but before "start".
    plant(folder_);
    Must("start");
}

int Session::Run(const std::string& lines)
{
    std::istringstream in(lines);
    return runner_.Run(in);
}

void Session::Must(const std::string& line)
{
    if (Run(line) != 0) throw std::runtime_error("scenario line failed: " + line + "\n" + out_.str());
}

int64_t Session::AdvanceUntil(const std::function<bool()>& done, int limit)
{
    // done is checked before each 1 ms step, so a condition already true returns Now() unchanged;
    // after limit steps a nonfatal failure is recorded and the time is still returned.
    for (int waited = 0; !done(); ++waited) {
        if (waited >= limit) {
            ADD_FAILURE() << "waited " << limit << " ms in vain";
            break;
        }
        game.timers.Advance(1);
    }
    return game.timers.Now();
}

void Session::SetBoard(const std::string& rows) { Must("board\n" + rows); }

std::string Session::Print(const std::string& name)
{
    TakeOutput();
    Must("print " + name);
    std::string line = TakeOutput();
    const std::string prefix = name + " = ";
    // A starts-with test: "print X" must answer "X = value", and only value is returned, without
    // its newline.
    if (line.rfind(prefix, 0) != 0) throw std::runtime_error("unexpected output: " + line);
    line = line.substr(prefix.size());
    if (!line.empty() && line.back() == '\n') line.pop_back();
    return line;
}

std::vector<int> Session::Sounds()
{
    TakeOutput();
    Must("sounds");
    std::istringstream words(TakeOutput().substr(std::string("sounds:").size()));
    std::vector<int> played;
    for (int channel = 0; words >> channel;) played.push_back(channel);
    return played;
}

std::string Session::TakeOutput()
{
    std::string text = out_.str();
    out_.str({});
    return text;
}

void Session::SaveThroughOptions(bool switchSound)
{
    Click("\"Opcje\"");
    if (switchSound) Click("Check1");
    Click("\"Powrót\"");
}

void Session::StartMission(int index)
{
    if (game.screen.MainMenuScreen->visible) Click("\"Gra\"");
    Click("Command4(" + std::to_string(index) + ")");
    Click("\"Rozpocznij misję ->\"");
    Advance(64 * 30);
}

}  // namespace kr::testing

#pragma once
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

namespace kr::sdl {

struct CommandLine {
    bool userFolder = false;
    bool checkData = false;
    bool help = false;
    bool version = false;
    std::optional<std::string> record;
};

// The game's options, or nothing once what was wrong with them has been said on stderr: an unknown option or
// argument, an option missing its argument, a second --record (refused before any file is made, so that no
// empty recording stays behind).
std::optional<CommandLine> ReadCommandLine(int argc, char** argv);

// The options, the environment and where the progress is kept: in `userFolder` for an installed game, else in
// the folder the game is started from.
void ShowHelp(std::ostream& out, bool installed, const std::optional<std::filesystem::path>& userFolder);

void ShowVersion(std::ostream& out);

}  // namespace kr::sdl

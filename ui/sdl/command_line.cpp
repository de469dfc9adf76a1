/*
 * Parses the arguments into a CommandLine and prints the help and version texts. ReadCommandLine
 * returns nothing after any error, with the reason already written to stderr, so the caller only
 * has to exit. It does not act on the options itself: each flag only records what was asked.
 */
#include "ui/sdl/command_line.h"

#include <getopt.h>

#include <iostream>

namespace kr::sdl {

std::optional<CommandLine> ReadCommandLine(int argc, char** argv)
{
    // Codes from 256 up lie beyond every single-character option, so a long-only option cannot be
    // mistaken for a short one.
    enum : int { kVersion = 256, kUserFolder, kCheckData, kRecord };
    static const option kLongOptions[] = {
        {"help", no_argument, nullptr, 'h'},
        {"version", no_argument, nullptr, kVersion},
        {"user-folder", no_argument, nullptr, kUserFolder},
        {"check-data", no_argument, nullptr, kCheckData},
        {"record", required_argument, nullptr, kRecord},
        {nullptr, 0, nullptr, 0},
    };
    CommandLine options;
    // getopt names an unknown option, or one missing its argument, on stderr itself.
    for (int code; (code = getopt_long(argc, argv, "h", kLongOptions, nullptr)) != -1;) {
        switch (code) {
        case 'h': options.help = true; break;
        case kVersion: options.version = true; break;
        case kUserFolder: options.userFolder = true; break;
        case kCheckData: options.checkData = true; break;
        case kRecord:
            // A second --record is refused rather than replacing the first.
            if (options.record) {
                std::cerr << "kruszarka: --record given twice; a game makes one recording\n";
                return std::nullopt;
            }
            options.record = optarg;
            break;
        // getopt_long returns '?' for an unknown option or a missing argument, and that case ends
        // here.
        default: return std::nullopt;
        }
    }
    // Any operand left after the options is refused, and only the first one is named.
    if (optind < argc) {
        std::cerr << "kruszarka: unexpected argument '" << argv[optind] << "'\n";
        return std::nullopt;
    }
    return options;
}

void ShowHelp(std::ostream& out, bool installed, const std::optional<std::filesystem::path>& userFolder)
{
    out << "usage: kruszarka [--user-folder] [--record FILE]\n"
           "       kruszarka --check-data | --help | --version\n"
           "Match-3 battles in a short military campaign; the game is in Polish.\n\n"
           "  --user-folder  keep progress in the user folder even when started from the build folder\n"
           "  --check-data   load every picture, sound and font and the starting progress, name what is\n"
           "                 missing, and exit (1 when something is)\n"
           "  --record FILE  write the seed and every input to FILE, a new file, as a script the\n"
           "                 developers' scenario runner replays\n"
           "  -h, --help     show this help and exit\n"
           "  --version      show the version and exit\n\n"
           "Environment:\n"
           "  KRUSZARKA_SCALE  the window's scale, 1 to 4 (by default the largest that fits the screen)\n"
           "  XDG_DATA_HOME    the folder the user folder kruszarka lies in (by default ~/.local/share)\n\n";
    // Without a user folder, the help still shows where it would lie and why it cannot be named.
    const std::string folder = userFolder ? userFolder->string() : "$XDG_DATA_HOME/kruszarka (HOME is not set)";
    // The installed flag picks which of the two ways of keeping progress is described.
    if (installed) {
        out << "Progress is kept in the user folder, " << folder << ", however the game is started.\n";
    } else {
        out << "Started from its build folder, the game keeps progress in config.cfg in the folder it is\n"
               "started from; with --user-folder in the user folder, "
            << folder << ".\n";
    }
    out << "More in the manual: man 6 kruszarka\n";
}

void ShowVersion(std::ostream& out)
{
    // KRUSZARKA_VERSION must expand to a string literal, since it is joined to the neighbouring
    // literals at compile time.
    out << "kruszarka " KRUSZARKA_VERSION "\n"
           "Copyright 2026 Kruszarka developers.\n"
           "Free software under the GNU GPL, version 3 or later: you may change and share it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

}  // namespace kr::sdl

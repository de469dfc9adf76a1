#define SDL_MAIN_HANDLED
#include <getopt.h>

#include <chrono>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>

#include "shell/game.h"
#include "shell/progress.h"
#include "shell/startup.h"
#include "tools/record.h"
#include "tools/record_file.h"
#include "ui/sdl/assets.h"
#include "ui/sdl/data_check.h"
#include "ui/sdl/display.h"
#include "ui/sdl/game_window.h"
#include "ui/sdl/handles.h"
#include "ui/sdl/message_boxes.h"
#include "ui/sdl/mixer_sound.h"
#include "ui/user_folder.h"

namespace {

struct Options {
    bool userFolder = false;
    bool checkData = false;
    bool help = false;
    bool version = false;
    std::optional<std::string> record;
};

// The command line, or nothing once what it got wrong has been said on stderr.
std::optional<Options> ReadOptions(int argc, char** argv)
{
    enum : int { kVersion = 256, kUserFolder, kCheckData, kRecord };
    static const option kLongOptions[] = {
        {"help", no_argument, nullptr, 'h'},
        {"version", no_argument, nullptr, kVersion},
        {"user-folder", no_argument, nullptr, kUserFolder},
        {"check-data", no_argument, nullptr, kCheckData},
        {"record", required_argument, nullptr, kRecord},
        {nullptr, 0, nullptr, 0},
    };
    Options options;
    // getopt names an unknown option, or one missing its argument, on stderr itself.
    for (int code; (code = getopt_long(argc, argv, "h", kLongOptions, nullptr)) != -1;) {
        switch (code) {
        case 'h': options.help = true; break;
        case kVersion: options.version = true; break;
        case kUserFolder: options.userFolder = true; break;
        case kCheckData: options.checkData = true; break;
        case kRecord:
            // Refused before anything is made: the first file would stay behind empty.
            if (options.record) {
                std::cerr << "kruszarka: --record given twice; a game makes one recording\n";
                return std::nullopt;
            }
            options.record = optarg;
            break;
        default: return std::nullopt;
        }
    }
    if (optind < argc) {
        std::cerr << "kruszarka: unexpected argument '" << argv[optind] << "'\n";
        return std::nullopt;
    }
    return options;
}

std::optional<std::filesystem::path> UserFolder()
{
    return kr::ui::UserFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

void ShowHelp(const kr::sdl::Assets& assets)
{
    std::cout << "usage: kruszarka [--user-folder] [--record FILE]\n"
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
    const auto folder = UserFolder();
    const std::string userFolder = folder ? folder->string() : "$XDG_DATA_HOME/kruszarka (HOME is not set)";
    if (assets.Installed()) {
        std::cout << "Progress is kept in the user folder, " << userFolder << ", however the game is started.\n";
    } else {
        std::cout << "Started from its build folder, the game keeps progress in config.cfg in the folder it is\n"
                     "started from; with --user-folder in the user folder, "
                  << userFolder << ".\n";
    }
    std::cout << "More in the manual: man 6 kruszarka\n";
}

void ShowVersion()
{
    std::cout << "kruszarka " KRUSZARKA_VERSION "\n"
                 "Copyright 2026 Kruszarka developers.\n"
                 "Free software under the GNU GPL, version 3 or later: you may change and share it.\n"
                 "There is NO WARRANTY, to the extent permitted by law.\n";
}

uint32_t SeedFromClock()
{
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    return static_cast<uint32_t>(static_cast<uint64_t>(ticks) ^ (static_cast<uint64_t>(ticks) >> 32));
}

// The installed game keeps its progress in the player's own folder, so neither the menu nor a terminal's
// folder decides where it lands; its first start puts the starting progress there.
void EnterUserFolder(const kr::sdl::Assets& assets)
{
    const auto folder = UserFolder();
    if (!folder) throw std::runtime_error("Nie wiem, gdzie zapisać postępy: brak zmiennej HOME.");
    if (const std::string why = kr::EnterProgressFolder(*folder, assets.StartingProgress()); !why.empty())
        throw std::runtime_error("Nie mogę otworzyć folderu na postępy gry: " + why);
}

}  // namespace

int main(int argc, char** argv)
{
    using namespace kr;
    const std::optional<Options> options = ReadOptions(argc, argv);
    if (!options) {
        std::cerr << "Try 'kruszarka --help'.\n";
        return 2;
    }
    const sdl::Assets assets = sdl::Assets::BesideExecutable();
    if (options->help) {
        ShowHelp(assets);
        return 0;
    }
    if (options->version) {
        ShowVersion();
        return 0;
    }
    std::optional<record::Recorder::Sink> recording;
    if (options->record) {
        // Made before anything else, relative to the folder the game was started from.
        std::string error;
        recording = record::RecordingFile(*options->record, error);
        if (!recording) {
            std::cerr << "kruszarka: cannot record: " << error << '\n';
            return 2;
        }
    }
    SDL_SetMainReady();
    try {
        if (!options->checkData && (options->userFolder || assets.Installed())) EnterUserFolder(assets);
        const sdl::Subsystem video(SDL_INIT_VIDEO);
        if (!sdl::HasDisplay()) {
            // No window can show this.
            std::cerr << "Kruszarka: nie znaleziono ekranu (ustaw DISPLAY) / no display found (set DISPLAY)\n";
            return 1;
        }
        sdl::MixerSound sound(assets, sdl::GameWindow::RealClock());
        sdl::SdlMessageBoxes messages;
        record::AnswerLog answers(messages);
        Game game{Host{recording ? static_cast<ui::MessageBoxes&>(answers) : messages, sound}};
        sdl::GameWindow gameWindow(game, assets, sdl::ChooseScale());
        if (options->checkData) {
            gameWindow.Redraw();
            return sdl::CheckGameData(assets, gameWindow.Scale(), std::cout) ? 0 : 1;
        }
        messages.SetParent(gameWindow.Handle());
        const uint32_t seed = SeedFromClock();
        StartUp(game, seed);
        std::optional<record::Recorder> recorder;
        if (recording) {
            recorder.emplace(game, answers, *recording);
            recorder->Started(seed);
            gameWindow.Record(&*recorder);
        }
        if (game.quitRequested) return 0;
        gameWindow.Show();
        gameWindow.Redraw();
        sound.Start();
        gameWindow.SetChore([&sound] { return sound.CloseWhenQuiet(); });
        gameWindow.Run();
        return 0;
    } catch (const std::exception& error) {
        // Anything thrown here is a bug in the game or a folder it cannot use: say so once, and stop.
        sdl::ShowFatalError(error.what());
        return 1;
    }
}

#define SDL_MAIN_HANDLED
#include <chrono>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>

#include "game/game.h"
#include "shell/progress.h"
#include "shell/startup.h"
#include "tools/record.h"
#include "tools/record_file.h"
#include "ui/folder_lock.h"
#include "ui/sdl/assets.h"
#include "ui/sdl/command_line.h"
#include "ui/sdl/data_check.h"
#include "ui/sdl/display.h"
#include "ui/sdl/game_window.h"
#include "ui/sdl/handles.h"
#include "ui/sdl/message_boxes.h"
#include "ui/sdl/mixer_sound.h"
#include "ui/user_folder.h"
#include "ui/window_settings.h"

namespace {

std::optional<std::filesystem::path> UserFolder()
{
    return kr::ui::UserFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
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

// A second copy on the same progress folder ends here, before it reads or writes anything there.
kr::ui::FolderLock LockProgressFolder()
{
    kr::ui::FolderLock lock(".");
    if (lock.state() == kr::ui::FolderLock::State::InUse) throw std::runtime_error(lock.reason());
    if (lock.state() == kr::ui::FolderLock::State::Unavailable) std::cerr << "Kruszarka: " << lock.reason() << '\n';
    return lock;
}

// The window's size and fullscreen are the player's settings, kept apart from the progress.
std::optional<std::filesystem::path> SettingsFolder()
{
    return kr::ui::ConfigFolder(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

// Only a window the player changed is written down; one that cannot be is no reason to stop.
void KeepWindow(const std::filesystem::path& folder, const kr::ui::WindowSettings& opened,
                const kr::ui::WindowSettings& now)
{
    if (now == opened) return;
    if (const std::string why = kr::ui::KeepWindowSettings(folder, now); !why.empty())
        std::cerr << "Kruszarka: cannot keep the window's size in " << folder.string() << ": " << why << '\n';
}

}  // namespace

int main(int argc, char** argv)
{
    using namespace kr;
    const std::optional<sdl::CommandLine> options = sdl::ReadCommandLine(argc, argv);
    if (!options) {
        std::cerr << "Try 'kruszarka --help'.\n";
        return 2;
    }
    const sdl::Assets assets = sdl::Assets::BesideExecutable();
    if (options->help) {
        sdl::ShowHelp(std::cout, assets.Installed(), UserFolder());
        return 0;
    }
    if (options->version) {
        sdl::ShowVersion(std::cout);
        return 0;
    }
    // Relative to the folder the game was started from; the file is made once the progress folder is ours.
    std::optional<std::filesystem::path> recordTo;
    if (options->record) recordTo = std::filesystem::absolute(*options->record);
    SDL_SetMainReady();
    try {
        const sdl::Subsystem video(SDL_INIT_VIDEO);
        if (!sdl::HasDisplay()) {
            // No window can show this.
            std::cerr << "Kruszarka: nie znaleziono ekranu (ustaw DISPLAY) / no display found (set DISPLAY)\n";
            return 1;
        }
        sdl::MixerSound sound(assets, sdl::GameWindow::RealClock());
        sdl::SdlMessageBoxes messages;
        record::AnswerLog answers(messages);
        Game game{Host{recordTo ? static_cast<ui::MessageBoxes&>(answers) : messages, sound}};
        const auto settings = SettingsFolder();
        const ui::WindowSettings opened =
            sdl::StartingWindow(settings ? ui::ReadWindowSettings(*settings) : std::nullopt);
        sdl::GameWindow gameWindow(game, assets, opened);
        // Offscreen nobody could answer a box: it is told on stderr and takes its default button.
        sdl::GameWindow* const boxes = sdl::DrawsOffscreen() ? nullptr : &gameWindow;
        // From here on an error is told in the window too, unless the data is only being checked.
        try {
            // After the window is made, so that a folder the game cannot use is told in it.
            if (!options->checkData && (options->userFolder || assets.Installed())) EnterUserFolder(assets);
            if (options->checkData) {
                gameWindow.Redraw();
                return sdl::CheckGameData(assets, gameWindow.Scale(), std::cout) ? 0 : 1;
            }
            const ui::FolderLock lock = LockProgressFolder();
            std::optional<record::Recorder::Sink> recording;
            if (recordTo) {
                std::string error;
                recording = record::RecordingFile(*recordTo, error);
                if (!recording) {
                    std::cerr << "kruszarka: cannot record: " << error << '\n';
                    return 2;
                }
            }
            messages.SetWindow(boxes);
            const uint32_t seed = SeedFromClock();
            StartUp(game, seed);
            std::optional<record::Recorder> recorder;
            if (recording) {
                recorder.emplace(game, answers, *recording);
                recorder->Started(seed);
                gameWindow.Record(&*recorder);
            }
            if (game.quitRequested || gameWindow.Closing()) return 0;
            gameWindow.Show();
            gameWindow.Redraw();
            sound.Start();
            gameWindow.AddChore([&sound] { return sound.CloseWhenQuiet(); });
            gameWindow.Run();
            if (settings) KeepWindow(*settings, opened, gameWindow.Settings());
            return 0;
        } catch (const std::exception& error) {
            // A bug in the game or a folder it cannot use: say so once, and stop.
            sdl::ShowFatalError(error.what(), options->checkData ? nullptr : boxes);
            return 1;
        }
    } catch (const std::exception& error) {
        // No window could be made to show it.
        sdl::ShowFatalError(error.what());
        return 1;
    }
}

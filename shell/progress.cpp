#include "shell/progress.h"

#include <algorithm>
#include <system_error>

#include "game/game.h"
#include "game/texts.h"
#include "shell/progress_file.h"
#include "ui/user_folder.h"

namespace kr {
namespace {

const std::string kSaveFailed = "Nie udało się zapisać postępów gry: ";

Progress FromGame(const Game& g)
{
    return {g.UnlockedMissions, g.SoundOn, g.Strength, g.Intelligence, g.Dexterity, g.Endurance, g.Accuracy,
            g.TutorialOn};
}

int16_t Clamp(int16_t value, int16_t low, int16_t high) { return std::clamp(value, low, high); }
int16_t Switch(int16_t value) { return value == 1 ? int16_t{1} : int16_t{0}; }

std::string FileName(const Game& g) { return g.progressFile.filename().string(); }

// Copies the starting progress to a free name, never over anything that lies there. When the starting file
// cannot be read or the copy cannot be made, nothing is made, and the start-up reports a missing file.
void SeedProgress(const std::filesystem::path& starting, const std::filesystem::path& progressFile)
{
    std::error_code error;
    if (std::filesystem::symlink_status(progressFile, error).type() != std::filesystem::file_type::not_found) return;
    const ui::FileRead file = ReadProgressFile(starting);
    if (file.status == ui::FileRead::Status::Read) ui::PutFile(progressFile, file.bytes, ui::Placement::New);
}

}  // namespace

bool LoadProgress(Game& g)
{
    Progress p = FromGame(g);
    int read = 0;
    const ui::FileRead file = ReadProgressFile(g.progressFile);
    if (file.status == ui::FileRead::Status::Read) read = ParseProgress(file.bytes, p);
    if (file.status == ui::FileRead::Status::Unreadable) g.progressUnreadable = file.reason;
    const bool complete = read == 8;
    // A file the game cannot use may still be the player's: it is kept, not written over. An empty one holds
    // nothing to keep.
    g.progressSetAside = file.status != ui::FileRead::Status::Missing && !complete &&
                         !(file.status == ui::FileRead::Status::Read && file.bytes.empty());
    if (!complete) p.UnlockedMissions = 1;
    // Hand-edited files may hold anything: keep values where no later rule can overflow or lock up.
    g.UnlockedMissions = Clamp(p.UnlockedMissions, 1, 11);
    g.SoundOn = Switch(p.SoundOn);
    g.Strength = Clamp(p.Strength, 0, 10);
    g.Intelligence = Clamp(p.Intelligence, 0, 10);
    g.Dexterity = Clamp(p.Dexterity, 0, 10);
    g.Endurance = Clamp(p.Endurance, 0, 10);
    g.Accuracy = Clamp(p.Accuracy, 0, 10);
    g.TutorialOn = Switch(p.TutorialOn);
    return complete;
}

std::string LoadFailureMessage(const Game& g)
{
    if (g.progressUnreadable.empty()) return kMissingProgressMessage;
    return "Nie można odczytać pliku konfiguracyjnego " + FileName(g) + ": " + g.progressUnreadable +
           ".\nGra zaczyna od pierwszej misji; przed następnym zapisem ten plik zostanie zachowany jako " + FileName(g) +
           ".bak.";
}

std::string EnterProgressFolder(const std::filesystem::path& folder, const std::filesystem::path& starting)
{
    const ui::EnteredFolder entered = ui::EnterFolder(folder);
    if (entered.error.empty() && entered.made) SeedProgress(starting, "config.cfg");
    return entered.error;
}

void SaveProgress(Game& g)
{
    if (g.progressSetAside) {
        const MovedAside moved = MoveAside(g.progressFile);
        if (!moved.error.empty()) {
            g.host.messages.ShowOk(kSaveFailed + "nie można przenieść nieczytelnego pliku " + FileName(g) + " na bok (" +
                                   moved.error + ")");
            return;
        }
        g.progressSetAside = false;
        g.progressUnreadable.clear();
    }
    const std::string error = ui::PutFile(g.progressFile, FormatProgress(FromGame(g)), ui::Placement::Replace);
    if (!error.empty()) g.host.messages.ShowOk(kSaveFailed + error);
}

}  // namespace kr

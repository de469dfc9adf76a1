#include "ui/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <cstring>

namespace kr::ui {

namespace {

// The folder as the player knows it: "/home/ala/gry", not ".".
std::string Shown(const std::filesystem::path& folder)
{
    std::error_code failed;
    std::filesystem::path whole = std::filesystem::absolute(folder, failed).lexically_normal();
    if (failed) return folder.string();
    if (!whole.has_filename() && whole.has_relative_path()) whole = whole.parent_path();
    return whole.string();
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder)
    // Close-on-exec, so that no program the game starts keeps the folder locked after the game has ended.
    : folder_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
    if (folder_.valid() && ::flock(folder_.get(), LOCK_EX | LOCK_NB) == 0) {
        state_ = State::Held;
        return;
    }
    const int error = errno;
    if (folder_.valid() && error == EWOULDBLOCK) {
        state_ = State::InUse;
        reason_ = "W folderze " + Shown(folder) + " działa już inna kopia gry.\n"
                  "Zamknij ją: dwie kopie zapisywałyby swoje postępy jedna na drugiej.";
        return;
    }
    reason_ = "nie można zablokować folderu " + Shown(folder) + " (" + std::strerror(error) +
              "); gra działa dalej, ale nie uruchamiaj jej drugi raz w tym folderze";
}

}  // namespace kr::ui

#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace kr::ui {

// The folder an installed game keeps its progress in: $XDG_DATA_HOME/kruszarka, or
// $HOME/.local/share/kruszarka when that is unset, empty or relative; nothing when neither is usable.
std::optional<std::filesystem::path> UserFolder(const char* xdgDataHome, const char* home);

struct EnteredFolder {
    std::string error;  // why the folder cannot be used, in the game's language; empty once it is entered
    bool made = false;  // it did not exist before: the player's first start
};

// Creates `folder` and its missing parents (mode 0700) and makes it the working folder. A folder of ours that
// others could reach is made owner-only; a link at its name, something other than a folder, or another
// user's folder is refused, and the working folder stays as it was.
EnteredFolder EnterFolder(const std::filesystem::path& folder);

}  // namespace kr::ui

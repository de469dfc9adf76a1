#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "ui/file_io.h"

namespace kr::ui {

// The folder an installed game keeps its progress in: $XDG_DATA_HOME/kruszarka, or
// $HOME/.local/share/kruszarka when that is unset, empty or relative; nothing when neither is usable.
std::optional<std::filesystem::path> UserFolder(const char* xdgDataHome, const char* home);

// Where the host keeps the player's own settings: $XDG_CONFIG_HOME/kruszarka, or $HOME/.config/kruszarka when
// that is unset, empty or relative; nothing when neither is usable.
std::optional<std::filesystem::path> ConfigFolder(const char* xdgConfigHome, const char* home);

struct OwnFolder {
    Descriptor handle;  // open, and checked, when usable
    std::string error;  // why the folder cannot be used, in the game's language; empty when it can
    bool made = false;  // it did not exist before
};

// Creates `folder` and its missing parents (mode 0700) and opens it. A folder of ours that others could reach is
// made owner-only; a link at its name, something other than a folder, or another user's folder is refused.
OwnFolder OpenOwnFolder(const std::filesystem::path& folder);

struct EnteredFolder {
    std::string error;  // why the folder cannot be used, in the game's language; empty once it is entered
    bool made = false;  // it did not exist before: the player's first start
};

// Opens the folder as OpenOwnFolder does and makes it the working folder; on a failure the working folder stays
// as it was.
EnteredFolder EnterFolder(const std::filesystem::path& folder);

}  // namespace kr::ui

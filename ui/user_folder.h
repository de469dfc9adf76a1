#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "ui/file_io.h"

namespace kr::ui {

// The folder a game started from the desktop menu keeps its progress in: $XDG_DATA_HOME/kruszarka, or
// $HOME/.local/share/kruszarka when that is unset, empty or relative; nothing when neither is usable.
std::optional<std::filesystem::path> UserFolder(const char* xdgDataHome, const char* home);

// Where the host keeps the player's own settings: $XDG_CONFIG_HOME/kruszarka, or $HOME/.config/kruszarka when
// that is unset, empty or relative; nothing when neither is usable.
std::optional<std::filesystem::path> ConfigFolder(const char* xdgConfigHome, const char* home);

// Creates `folder` and its missing parents (mode 0700) and opens it. Refuses a folder that is a link, not a
// folder, or another user's: an invalid descriptor, and why in `reason`.
Descriptor OpenOwnFolder(const std::filesystem::path& folder, std::string& reason);

// Opens the folder as OpenOwnFolder does and makes it the working folder. Returns why it failed, or an empty
// text.
std::string EnterFolder(const std::filesystem::path& folder);

}  // namespace kr::ui

#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

#include "ui/file_io.h"

namespace kr {

// The progress file holds eight short numbers: anything longer is not ours.
inline constexpr size_t kProgressFileLimit = 4096;

// Reads a regular file (or a link to one) of at most kProgressFileLimit bytes, never blocking on open.
ui::FileRead ReadProgressFile(const std::filesystem::path& file);

// Removes the temporary files saves killed midway left beside `file`: only regular files of ours, under
// exactly the names a save gives them; a link is never followed. Only while this copy holds the folder's lock,
// so no save of another copy is midway.
void RemoveLeftoverSaves(const std::filesystem::path& file);

struct MovedAside {
    std::filesystem::path to;  // empty when nothing lay at the name
    std::string error;         // empty on success
};

// Renames whatever lies at `file` to file.bak, or to the first free of file.bak.1 .. file.bak.9; never
// replaces anything that is already there.
MovedAside MoveAside(const std::filesystem::path& file);

}  // namespace kr

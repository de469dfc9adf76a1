/*
 * Picks the folder the game's own files are read from and builds paths under it. ForExecutableIn
 * and BesideExecutable choose between a build folder and an install; the path getters only join
 * names to that folder and never check that the file exists.
 */
#include "ui/sdl/assets.h"

#include <SDL.h>
#include <string>
#include <system_error>

namespace kr::sdl {

Assets::Assets(std::filesystem::path folder, bool installed) : folder_(std::move(folder)), installed_(installed) {}

Assets Assets::ForExecutableIn(const std::filesystem::path& folder)
{
    std::error_code error;
    // A failure to check the folder counts as no build folder, so the install's data is tried.
    if (std::filesystem::is_directory(folder / "assets/pictures", error)) return Assets(folder);
    // lexically_normal folds the ".." steps of the joined path without touching the disk.
    return Assets((folder / KRUSZARKA_DATA_FROM_BIN).lexically_normal(), true);
}

Assets Assets::BesideExecutable()
{
    char* base = SDL_GetBasePath();
    // Without the executable's folder only the configured install is left to try.
    if (!base) return Assets(std::filesystem::path(KRUSZARKA_INSTALL_DATA), true);
    // Copied into a path before SDL_free releases the buffer SDL returned.
    const std::filesystem::path executable(base);
    SDL_free(base);
    return ForExecutableIn(executable);
}

std::filesystem::path Assets::Resolve(std::string_view relative) const { return folder_ / relative; }

std::filesystem::path Assets::Picture(std::string_view stem) const
{
    // For example, the stem "board" resolves to assets/pictures/board.svg under the data folder.
    return Resolve("assets/pictures/" + std::string(stem) + ".svg");
}

std::filesystem::path Assets::StartingProgress() const { return Resolve("assets/starting-progress.cfg"); }

}  // namespace kr::sdl

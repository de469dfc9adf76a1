#pragma once
#include <filesystem>
#include <string_view>

namespace kr::sdl {

// Where the game's own files lie: beside the executable in its build folder, or in the data folder of the
// install it belongs to. Never the working folder: whatever lies where the game was started is not ours to
// load.
class Assets {
public:
    explicit Assets(std::filesystem::path folder, bool installed = false);
    // The data of an executable in `folder`: that folder itself when it holds the game's pictures (a build
    // folder), else the install's data folder found from there, so a moved install still finds its files.
    static Assets ForExecutableIn(const std::filesystem::path& folder);
    // The data of the running executable, whose folder SDL reports.
    static Assets BesideExecutable();

    // The data came from an install, not a build folder: such a game keeps its progress in the player's own
    // folder, however it was started.
    bool Installed() const { return installed_; }

    std::filesystem::path Resolve(std::string_view relative) const;
    std::filesystem::path Picture(std::string_view stem) const;
    // The progress a new player starts from: the first mission open, sound and tutorial on.
    std::filesystem::path StartingProgress() const;

private:
    std::filesystem::path folder_;
    bool installed_;
};

}  // namespace kr::sdl

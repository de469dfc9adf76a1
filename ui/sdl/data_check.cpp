/*
 * Checks the game's data by loading it through the game's own loaders: every picture rasterised at
 * the given scale, every sound file, each font face in both weights, and the starting progress.
 * Each check writes one line per failure to the report and returns how many failed, and
 * CheckGameData adds the counts.
 */
#include "ui/sdl/data_check.h"

#include <exception>
#include <string>

#include "game/texts.h"
#include "shell/progress_file.h"
#include "shell/progress_text.h"
#include "ui/picture.h"
#include "ui/sdl/fonts.h"
#include "ui/sdl/pictures.h"
#include "ui/sdl/sound_file.h"

namespace kr::sdl {
namespace {

int MissingPictures(const Assets& assets, double scale, std::ostream& report)
{
    int missing = 0;
    for (const ui::PictureRef picture : ui::AllPictures()) {
        if (RasterisePicture(assets, picture, scale)) continue;
        report << "missing picture: assets/pictures/" << ui::FileStem(picture) << ".svg\n";
        ++missing;
    }
    return missing;
}

int MissingSounds(const Assets& assets, std::ostream& report)
{
    int missing = 0;
    for (const char* name : kSoundFiles) {
        // Through the game's own loader, so what passes here is what the game will play.
        std::string problem;
        // An empty result from LoadSound counts as a failure; its problem text, when it has one,
        // follows the name in the report line.
        if (!LoadSound(assets.Resolve(name), problem).empty()) continue;
        report << "missing sound: " << name << (problem.empty() ? "" : ": " + problem) << '\n';
        ++missing;
    }
    return missing;
}

int MissingFonts(double scale, std::ostream& report)
{
    int missing = 0;
    Fonts fonts(scale);
    // Three faces in two weights make six lookups. A face that fails throws, and the exception's
    // message becomes the report line.
    for (const ui::Face face : {ui::Face::Mono, ui::Face::Sans, ui::Face::Narrow})
        for (const bool bold : {false, true}) {
            try {
                fonts.Get(ui::Font{face, bold, 9.0f});
            } catch (const std::exception& error) {
                report << "missing font: " << error.what() << '\n';
                ++missing;
            }
        }
    return missing;
}

// A broken starting progress would greet a new player with the missing-file box.
int MissingStartingProgress(const Assets& assets, std::ostream& report)
{
    const ui::FileRead file = ReadProgressFile(assets.StartingProgress());
    Progress progress;
    // Only a file read with status Read whose parse returns exactly 8 passes. Anything else counts
    // as one failure, with the read's reason added when it has one.
    if (file.status == ui::FileRead::Status::Read && ParseProgress(file.bytes, progress) == 8) return 0;
    report << "missing starting progress: assets/starting-progress.cfg" << (file.reason.empty() ? "" : ": " + file.reason)
           << '\n';
    return 1;
}

}  // namespace

bool CheckGameData(const Assets& assets, double scale, std::ostream& report)
{
    // Summing runs all four checks even after one fails, so the report names every failure at
    // once.
    const int missing = MissingPictures(assets, scale, report) + MissingSounds(assets, report) +
                        MissingFonts(scale, report) + MissingStartingProgress(assets, report);
    return missing == 0;
}

}  // namespace kr::sdl

#include "ui/sdl/fonts.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "ui/sdl/font_files.h"
#include "ui/sdl/regular_file.h"

namespace kr::sdl {

Fonts::Fonts(double scale) : scale_(scale) {}

int Fonts::PixelSize(const ui::Font& font) const
{
    // TTF_OpenFontDPI takes whole points, and the game's sizes are 8.25, 9.75, 20.25 pt: opening at the pixel
    // size keeps 8.25 pt at the 11 px the layout was drawn with, where 8 pt at 96 dpi would give 10.7. Between
    // whole scales it rounds down, so a caption that fits at 1x never outgrows its box.
    return std::max(1, static_cast<int>(std::floor(font.points * 96.0 / 72.0 * scale_ + 1e-6)));
}

TTF_Font* Fonts::Get(const ui::Font& font)
{
    const int pixels = PixelSize(font);
    const auto key = std::make_tuple(font.face, font.bold, pixels);
    const auto found = open_.find(key);
    if (found != open_.end()) return found->second.get();
    const FaceName face = GameFace(font.face, font.bold);
    const std::filesystem::path file = FindFontFile(face);
    if (file.empty()) throw std::runtime_error("Fonts::Get: " + face.Text() + ": not installed (fonts-liberation)");
    SDL_RWops* const stream = OpenRegularFile(file);
    FontPtr opened{stream ? TTF_OpenFontDPIRW(stream, 1, pixels, 72, 72) : nullptr};
    if (!opened) throw std::runtime_error("Fonts::Get: " + face.Text() + ": " + file.string() + ": " + TTF_GetError());
    return open_.emplace(key, std::move(opened)).first->second.get();
}

}  // namespace kr::sdl

#pragma once
#include <cstdint>
#include <map>
#include <utility>

#include "ui/picture.h"
#include "ui/sdl/assets.h"
#include "ui/sdl/handles.h"

namespace kr::sdl {

// Rasterises the picture's SVG at its 1x size times `scale`, rounded up to whole pixels; nullptr (and one line
// on stderr per file) when the file is missing, unreadable, not a regular file, or more than a picture of ours
// needs (the rasteriser's work is bounded by counting before drawing), or when the memory cannot hold it.
SurfacePtr RasterisePicture(const Assets& assets, ui::PictureRef picture, double scale);

// The textures of the game's pictures for one renderer, each rasterised once at the scale it is drawn at.
class PictureCache {
public:
    PictureCache(SDL_Renderer* renderer, const Assets& assets, double scale);

    // nullptr for "no picture" and for a picture whose file cannot be drawn.
    SDL_Texture* Get(ui::PictureRef picture);

    uint64_t Rasterised() const { return rasterised_; }

private:
    SDL_Renderer* renderer_;
    const Assets& assets_;
    double scale_;
    std::map<std::pair<ui::PictureSet, int16_t>, TexturePtr> textures_;
    uint64_t rasterised_ = 0;
};

}  // namespace kr::sdl

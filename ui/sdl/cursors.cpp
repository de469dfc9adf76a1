/*
 * Turns the game's cursor pictures into SDL colour cursors, made on first use and kept by picture
 * index at the current scale. Show finds a kept cursor or makes one, and Rescale frees them all
 * and makes the shown one again. FreeAll hands SDL its default cursor before any of ours is
 * destroyed.
 */
#include "ui/sdl/cursors.h"

#include <utility>

#include "ui/sdl/pictures.h"

namespace kr::sdl {

PointerCursors::PointerCursors(const Assets& assets, double scale) : assets_(assets), scale_(scale) {}

PointerCursors::~PointerCursors() { FreeAll(); }

void PointerCursors::FreeAll()
{
    // SDL keeps using the current cursor; hand it back its default before ours are freed.
    if (!cursors_.empty()) SDL_SetCursor(SDL_GetDefaultCursor());
    cursors_.clear();
}

SDL_Cursor* PointerCursors::Make(ui::PictureRef pointer)
{
    SurfacePtr drawn = RasterisePicture(assets_, pointer, scale_);
    if (!drawn) return nullptr;
    SurfacePtr image{SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_ARGB8888, 0)};
    if (!image) return nullptr;
    // X11 takes cursor pixels as premultiplied alpha: keep each pixel fully opaque or fully clear.
    SDL_LockSurface(image.get());
    for (int y = 0; y < image->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(image->pixels) + y * image->pitch);
        // Alpha 128 or more becomes 255 with the colour kept; less becomes a fully clear pixel. So
        // alpha 200 turns opaque and alpha 100 vanishes.
        for (int x = 0; x < image->w; ++x) row[x] = (row[x] >> 24) >= 128 ? (row[x] | 0xff000000u) : 0u;
    }
    SDL_UnlockSurface(image.get());
    const bool arrow = pointer.index == ui::NormalCursor;
    // The arrow's hot spot is its tip at the top left. Any other cursor acts at its centre, for
    // example (16, 16) for a 32x32 image.
    CursorPtr cursor{SDL_CreateColorCursor(image.get(), arrow ? 0 : image->w / 2, arrow ? 0 : image->h / 2)};
    // What SDL_CreateColorCursor returns is stored even when it is null. The lookup in Show then
    // finds that entry, and its null check leaves the current cursor as it is.
    return cursors_.emplace(pointer.index, std::move(cursor)).first->second.get();
}

void PointerCursors::Show(ui::PictureRef pointer)
{
    if (shown_ == pointer) return;
    shown_ = pointer;
    if (pointer.set != ui::PictureSet::Cursor) {
        SDL_SetCursor(SDL_GetDefaultCursor());
        return;
    }
    const auto found = cursors_.find(pointer.index);
    SDL_Cursor* cursor = found != cursors_.end() ? found->second.get() : Make(pointer);
    if (cursor) SDL_SetCursor(cursor);
}

void PointerCursors::Rescale(double scale)
{
    if (scale == scale_) return;
    scale_ = scale;
    FreeAll();
    // Clearing shown_ first keeps Show from returning early for the picture that is already shown.
    if (const std::optional<ui::PictureRef> pointer = std::exchange(shown_, std::nullopt)) Show(*pointer);
}

}  // namespace kr::sdl

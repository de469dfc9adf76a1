/*
 * Draws a form into a 32-bit surface in memory through SDL's software renderer, so frames can be
 * read or saved as PNG without a display. The constructor builds the surface, then a renderer over
 * it, then the form renderer on that renderer; Capture draws and presents, and Save captures
 * before writing.
 */
#include "ui/sdl/screenshot.h"

#include <SDL_image.h>
#include <iostream>
#include <stdexcept>

namespace kr::sdl {

ScreenshotCamera::ScreenshotCamera(const Assets& assets, const Viewport& viewport)
{
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, viewport.WindowWidth(), viewport.WindowHeight(), 32,
                                                  SDL_PIXELFORMAT_RGB888));
    if (!surface_) throw std::runtime_error(std::string("ScreenshotCamera: ") + SDL_GetError());
    // The renderer draws into surface_, so the surface must exist first.
    renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    if (!renderer_) throw std::runtime_error(std::string("ScreenshotCamera: ") + SDL_GetError());
    form_ = std::make_unique<FormRenderer>(renderer_.get(), assets, viewport);
}

const SDL_Surface& ScreenshotCamera::Capture(const ui::Form& form)
{
    form_->Draw(form);
    // The software renderer batches its drawing; presenting flushes it into the surface.
    SDL_RenderPresent(renderer_.get());
    // The reference points into surface_, which the next capture overwrites.
    return *surface_;
}

bool ScreenshotCamera::Save(const ui::Form& form, const std::string& file)
{
    Capture(form);
    if (IMG_SavePNG(surface_.get(), file.c_str()) == 0) return true;
    std::cerr << "Kruszarka: cannot write " << file << ": " << IMG_GetError() << '\n';
    return false;
}

}  // namespace kr::sdl

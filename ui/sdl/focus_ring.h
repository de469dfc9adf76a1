#pragma once
#include <SDL.h>

#include "ui/control.h"
#include "ui/sdl/shapes.h"
#include "ui/sdl/viewport.h"

namespace kr::sdl {

// Draws the keyboard focus on a control drawn at `rect`: a solid ring a little inside it (round a check box's
// caption), in black or white, whichever stands out from the control's colour. Laid out in 1x pixels and as
// thick as the scale makes its width; the caller clips.
void DrawFocusRing(SDL_Renderer* renderer, const Viewport& viewport, const ui::Control& control, PixelRect rect);

}  // namespace kr::sdl

#pragma once
#include <SDL.h>

#include "ui/control.h"
#include "ui/sdl/shapes.h"

namespace kr::sdl {

// Draws the keyboard focus on a control drawn at `rect`: a solid ring a little inside it (round a check box's
// caption), in black or white, whichever stands out from the control's colour. The caller clips.
void DrawFocusRing(SDL_Renderer* renderer, const ui::Control& control, PixelRect rect);

}  // namespace kr::sdl

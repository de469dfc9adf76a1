#pragma once
#include "ui/form.h"
#include "ui/sdl/form_renderer.h"

namespace kr::sdl {

// Draws a form of the host's own (a message box, the pause notice) over the frame already drawn, with its
// keyboard focus, through the same renderer and so at the window's scale; does not present.
void DrawOver(FormRenderer& renderer, const ui::Form& form);

}  // namespace kr::sdl

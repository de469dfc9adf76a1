#pragma once
#include <SDL.h>

#include "ui/form.h"

namespace kr::sdl {

// Whether the player has looked away: the game stands still while its window is minimised or has lost the
// keyboard focus it had, and "Pauza" shows over everything meanwhile. A window that never had the focus runs:
// a desktop may never give a new window the focus.
class Pause {
public:
    Pause();
    Pause(const Pause&) = delete;
    Pause& operator=(const Pause&) = delete;

    // Follows the window's focus and minimising.
    void Follow(const SDL_WindowEvent& event);
    bool Active() const { return minimised_ || (hadFocus_ && !focused_); }
    // Whether a press at this moment is the click that brought the window back rather than one meant for
    // the game: it came while the game stood still, or together with the focus.
    bool BroughtBack(Uint32 timestamp) const;

    // The notice, a form of the host's own laid over the game while the pause lasts.
    const ui::Form& Notice() const { return notice_; }

private:
    ui::Form notice_;
    bool hadFocus_ = false;
    bool focused_ = false;
    bool minimised_ = false;
    Uint32 focusedAt_ = 0;
};

}  // namespace kr::sdl

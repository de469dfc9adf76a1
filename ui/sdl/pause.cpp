#include "ui/sdl/pause.h"

namespace kr::sdl {
namespace {

// A window manager that passes the focusing click on to the window sends it right behind the focus, in the
// same batch of events; no hand presses twice this fast.
constexpr Uint32 kWithTheFocus = 50;

// In twips: a dark plate in the middle of the window, its word in the game's large bold face.
constexpr float kWidth = 2400;
constexpr float kHeight = 840;
constexpr float kWordHeight = 480;

}  // namespace

Pause::Pause()
{
    ui::Control& plate = notice_.Add(nullptr, "PausePlate", ui::ControlKind::Panel);
    plate.left = (ui::Form::kWidth - kWidth) / 2;
    plate.top = (ui::Form::kHeight - kHeight) / 2;
    plate.width = kWidth;
    plate.height = kHeight;
    plate.back = {64, 64, 64};
    ui::Control& word = notice_.Add(&plate, "PauseWord", ui::ControlKind::Label);
    word.top = (kHeight - kWordHeight) / 2;
    word.width = kWidth;
    word.height = kWordHeight;
    word.caption = "Pauza";
    word.fore = {255, 255, 0};
    word.font = {ui::Face::Mono, true, 20.25f};
    word.align = ui::Align::Centre;
    word.transparent = true;
    word.wordWrap = false;
    ui::Control& frame = notice_.Add(&plate, "PauseFrame", ui::ControlKind::Shape);
    frame.width = kWidth;
    frame.height = kHeight;
    frame.border = {255, 255, 0};
    frame.borderWidth = 2;
}

void Pause::Follow(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        focused_ = hadFocus_ = true;
        focusedAt_ = event.timestamp;
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
    case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: minimised_ = false; break;
    default: break;
    }
}

bool Pause::BroughtBack(Uint32 timestamp) const
{
    return Active() || (hadFocus_ && timestamp - focusedAt_ <= kWithTheFocus);
}

}  // namespace kr::sdl

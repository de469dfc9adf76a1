#include "ui/sdl/focus_ring.h"

#include "ui/sdl/caption_box.h"

namespace kr::sdl {
namespace {

// Two pixels at 1x, scaled with the window as every line is: easy to see at any scale.
constexpr int kRingWidth = 2;
// Clear of a button's own edge, so the ring does not read as a thicker border; a label acting as a button is
// small, and its ring lies just inside its edge to leave its caption room.
constexpr int kButtonInset = 2;
constexpr int kLabelInset = 1;
// A check box's ring goes round its caption, clear of the square.
constexpr int kCaptionLead = 2;

// By its luma, so the ring stands out on the grey, blue and yellow buttons alike.
bool Dark(ui::Colour c) { return 299 * c.r + 587 * c.g + 114 * c.b < 128 * 1000; }

}  // namespace

void DrawFocusRing(SDL_Renderer* renderer, const Viewport& viewport, const ui::Control& control, PixelRect outer)
{
    const int inset = control.kind == ui::ControlKind::Label ? kLabelInset : kButtonInset;
    PixelRect ring{outer.x + inset, outer.y + inset, outer.w - 2 * inset, outer.h - 2 * inset};
    if (control.kind == ui::ControlKind::CheckBox) {
        const int left = CaptionBox(control, outer).box.x - kCaptionLead;
        ring = {left, outer.y + 1, outer.x + outer.w - 1 - left, outer.h - 2};
    }
    const uint8_t ink = Dark(control.back) ? 255 : 0;
    FrameRect(renderer, viewport.ToDevice(ring), viewport.Length(kRingWidth), ui::Colour{ink, ink, ink});
}

}  // namespace kr::sdl

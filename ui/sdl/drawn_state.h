#pragma once
#include <string>
#include <tuple>

#include "ui/control.h"
#include "ui/sdl/form_renderer.h"

namespace kr::sdl {

// Every member of a control its own drawing depends on, as references into it. The one list of them: a
// member added to the control does not compile until it is sorted in here or set aside as not drawn.
inline auto DrawnMembers(const ui::Control& control)
{
    [[maybe_unused]] const auto& [name, kind, parent, children, visible, enabled, left, top, width, height, caption,
                                  picture, value, tag, back, fore, transparent, bordered, font, align, wordWrap, shape,
                                  border, borderWidth, outlined, filled, fill, onMouseDown, onClick, onMouseMove,
                                  takesFocus, cancel, mouseThrough] = control;
    // Set aside: names, the tree, the handlers, the tag and what the keyboard and mouse do with it draw nothing
    // (the focus ring is the state's own flag); visibility and bounds are the walk's, which places the control
    // before it compares it.
    return std::tie(kind, enabled, caption, picture, value, back, fore, transparent, bordered, font, align, wordWrap,
                    shape, border, borderWidth, outlined, filled, fill);
}

// Everything a shown control's own drawing depends on, its placement included: a control that still matches
// the state it was drawn in would draw the same pixels again.
class DrawnState {
public:
    DrawnState() = default;
    DrawnState(const ui::Control& control, const Placement& at, bool focused);

    bool Matches(const ui::Control& control, const Placement& at, bool focused) const;
    // Where it was drawn.
    const Placement& At() const { return at_; }
    // Whether it was drawn with the keyboard focus.
    bool Focused() const { return focused_; }

private:
    // The members' values, copied.
    using Look = decltype(std::apply([](const auto&... member) { return std::make_tuple(member...); },
                                     DrawnMembers(std::declval<const ui::Control&>())));

    Placement at_;
    bool focused_ = false;
    Look look_;
};

}  // namespace kr::sdl

#include "ui/sdl/drawn_state.h"

namespace kr::sdl {
DrawnState::DrawnState(const ui::Control& control, const Placement& at, bool focused)
    : at_(at), focused_(focused), look_(DrawnMembers(control))
{
}

bool DrawnState::Matches(const ui::Control& control, const Placement& at, bool focused) const
{
    // Only the pixels of the placement: a bar shrinking by a fraction of a pixel draws the same.
    return focused_ == focused && at_.rect == at.rect && at_.own == at.own && at_.ancestors == at.ancestors &&
           look_ == DrawnMembers(control);
}

}  // namespace kr::sdl

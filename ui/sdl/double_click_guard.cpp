/*
 * At each press it lets through, the guard records every control a press could hit and where. At a
 * double or triple click it compares the control hit now with the one that record finds at the
 * same point. The recursion lists targets in the form's own hit order, so the first one that holds
 * a point is the control hit there.
 */
#include "ui/sdl/double_click_guard.h"

#include <algorithm>

namespace kr::sdl {
namespace {

// As the hit test looks: later siblings first, a control's children before itself, nothing inside a hidden or
// disabled control.
void Collect(const ui::Form& form, const std::vector<ui::Control*>& layer, std::vector<HitTarget>& targets)
{
    for (auto it = layer.rbegin(); it != layer.rend(); ++it) {
        const ui::Control& control = **it;
        if (!control.visible || !control.enabled) continue;
        Collect(form, control.children, targets);
        if (control.TakesMouse()) targets.push_back({&control, form.VisibleBounds(control)});
    }
}

}  // namespace

std::vector<HitTarget> HitTargets(const ui::Form& form)
{
    std::vector<HitTarget> targets;
    Collect(form, form.Roots(), targets);
    return targets;
}

bool DoubleClickGuard::Allows(const ui::Form& form, float x, float y, int clicks)
{
    if (clicks >= 2) {
        const ui::Control* now = form.HitTest(x, y);
        const auto then = std::find_if(targets_.begin(), targets_.end(),
                                       [x, y](const HitTarget& target) { return target.visible.Contains(x, y); });
        // A press over no control is let through. Otherwise a mismatch is refused, and the old
        // record is kept.
        if (now && (then == targets_.end() || then->control != now)) return false;
    }
    // Only presses that are let through renew the record.
    targets_ = HitTargets(form);
    return true;
}

}  // namespace kr::sdl

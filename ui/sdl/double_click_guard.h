#pragma once
#include <vector>

#include "ui/form.h"

namespace kr::sdl {

// A control a press could land on and the part of the window where it can.
struct HitTarget {
    const ui::Control* control = nullptr;
    ui::Rect visible;
};
// Every one of them, in the order the form's hit test tries them, so the first that holds a point is the
// control a press there finds.
std::vector<HitTarget> HitTargets(const ui::Form& form);

// Keeps the second press of a double click off whatever the first one brought under the pointer: a press that
// SDL counts as a double (or triple) click, being within the desktop's double-click time and distance of the one
// before, reaches only the control that lay under that point at the last press let through. A double click on
// "Powrót" so leaves the main menu's "Wyjście", which its first click brought there, alone, while a double click
// on a skill uses it twice.
class DoubleClickGuard {
public:
    // Whether a press at this point of the form (twips), the `clicks`-th in a row as SDL counts them, may reach
    // the form; asked for every press, before the form handles it.
    bool Allows(const ui::Form& form, float x, float y, int clicks);

private:
    std::vector<HitTarget> targets_;
};

}  // namespace kr::sdl

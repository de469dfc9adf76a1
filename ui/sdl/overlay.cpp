/*
 * Walks the host form's control trees, parents before children, so each visible control is placed
 * from its parent's placement and drawn over it.
 */
#include "ui/sdl/overlay.h"

namespace kr::sdl {
namespace {

void DrawTree(FormRenderer& renderer, const ui::Control& control, const Placement* parent, const ui::Control* focus)
{
    // A hidden control hides its whole subtree.
    if (!control.visible) return;
    const Placement at = Place(control, parent);
    renderer.DrawControl(control, at, &control == focus);
    for (const ui::Control* child : control.children) DrawTree(renderer, *child, &at, focus);
}

}  // namespace

void DrawOver(FormRenderer& renderer, const ui::Form& form)
{
    for (const ui::Control* root : form.Roots()) DrawTree(renderer, *root, nullptr, form.Focused());
    renderer.EndFrame();
}

}  // namespace kr::sdl

/*
 * Keeps every control of the window in one owning list, with a name map for lookup and a tree of
 * parent and child pointers for drawing order and clipping. Pointer input goes through HitTest,
 * which walks that tree from the top of each layer down, and keyboard input goes through a focus
 * order rebuilt from what is in sight at each key. The pressed and focused controls are plain
 * pointers kept between calls: a click needs MouseDown before MouseUp, and a stored focus is
 * checked again with Focused before it is used.
 */
#include "ui/form.h"

#include <algorithm>
#include <stdexcept>

namespace kr::ui {

Control& Form::Add(Control* parent, std::string name, ControlKind kind)
{
    // The check comes before anything is allocated or linked, so a duplicate leaves the form
    // unchanged. The name is copied into the control here because it is moved into the map below.
    if (names_.count(name)) throw std::logic_error("Form::Add: duplicate control " + name);
    auto control = std::make_unique<Control>();
    control->name = name;
    control->kind = kind;
    control->parent = parent;
    // The reference stays valid after the unique_ptr is moved into controls_, since the control
    // itself never moves.
    Control& added = *control;
    (parent ? parent->children : roots_).push_back(&added);
    names_.emplace(std::move(name), &added);
    controls_.push_back(std::move(control));
    return added;
}

void Form::Alias(std::string role, Control& control)
{
    // Roles and form names share one map, so a role may not repeat any form name or any other
    // role.
    if (!names_.emplace(std::move(role), &control).second) throw std::logic_error("Form::Alias: duplicate name");
}

Control* Form::Find(std::string_view name) const
{
    const auto it = names_.find(name);
    return it == names_.end() ? nullptr : it->second;
}

Control& Form::operator[](std::string_view name) const
{
    if (Control* control = Find(name)) return *control;
    throw std::out_of_range("Form: no control named " + std::string(name));
}

Control* Form::FindByCaption(std::string_view text) const
{
    Control* found = nullptr;
    for (const auto& control : controls_)
        if (control->caption == text && Shown(*control)) found = control.get();
    return found;
}

Rect Form::Bounds(const Control& control) const
{
    Rect rect{control.left, control.top, control.width, control.height};
    // Only the ancestors' positions are added; the size stays the control's own. A label at left
    // 100 in a panel at 2000, itself inside a panel at 300, lies at 2400.
    for (const Control* p = control.parent; p; p = p->parent) {
        rect.left += p->left;
        rect.top += p->top;
    }
    return rect;
}

Rect Form::VisibleBounds(const Control& control) const
{
    Rect rect = Bounds(control);
    // The window clips first, then every ancestor. A control wholly outside any of them ends with
    // a width or height of 0 rather than a negative one.
    float right = std::min(rect.left + rect.width, kWidth);
    float bottom = std::min(rect.top + rect.height, kHeight);
    rect.left = std::max(rect.left, 0.0f);
    rect.top = std::max(rect.top, 0.0f);
    for (const Control* p = control.parent; p; p = p->parent) {
        const Rect outer = Bounds(*p);
        rect.left = std::max(rect.left, outer.left);
        rect.top = std::max(rect.top, outer.top);
        right = std::min(right, outer.left + outer.width);
        bottom = std::min(bottom, outer.top + outer.height);
    }
    rect.width = std::max(0.0f, right - rect.left);
    rect.height = std::max(0.0f, bottom - rect.top);
    return rect;
}

bool Form::Shown(const Control& control) const
{
    for (const Control* c = &control; c; c = c->parent)
        if (!c->visible) return false;
    return true;
}

Control* Form::HitIn(const std::vector<Control*>& layer, float x, float y) const
{
    for (auto it = layer.rbegin(); it != layer.rend(); ++it) {
        Control* control = *it;
        // A hidden or disabled control hides its whole subtree from the pointer, children
        // included.
        if (!control->visible || !control->enabled) continue;
        if (!VisibleBounds(*control).Contains(x, y)) continue;
        // Children lie on top of their parent, so they are asked first. A control that does not
        // take the mouse, such as a shape or a notice that lets presses through, lets the search
        // go on to the siblings beneath it.
        if (Control* child = HitIn(control->children, x, y)) return child;
        if (control->TakesMouse()) return control;
    }
    return nullptr;
}

Control* Form::HitTest(float x, float y) const { return HitIn(roots_, x, y); }

void Form::MouseDown(float x, float y)
{
    // The focus is dropped on every press, even one on the background.
    focused_ = nullptr;
    pressed_ = HitTest(x, y);
    if (pressed_ && pressed_->onMouseDown) pressed_->onMouseDown();
}

void Form::MouseUp(float x, float y)
{
    Control* pressed = pressed_;
    // Cleared first, so a release without a matching press, or a second release, clicks nothing.
    pressed_ = nullptr;
    if (!pressed || pressed != HitTest(x, y)) return;
    Click(*pressed);
}

void Form::Click(Control& control)
{
    // The box flips before onClick runs, so the handler sees the new value. Any value other than 1
    // becomes 1.
    if (control.kind == ControlKind::CheckBox) control.value = control.value == 1 ? 0 : 1;
    if (control.onClick) control.onClick();
}

void Form::MouseMove(float x, float y)
{
    // Runs even when the pointer lies over the background or a shape.
    if (onAnyMouseMove) onAnyMouseMove();
    Control* control = HitTest(x, y);
    if (!control) {
        if (onBackgroundMouseMove) onBackgroundMouseMove();
    } else if (control->onMouseMove) {
        control->onMouseMove();
    }
}

void Form::KeyDown(int keyCode, bool shift)
{
    // A focus lost to a hidden or disabled control is forgotten, so it cannot come back with its screen.
    focused_ = Focused();
    bool used = false;
    switch (keyCode) {
    case kTabKey: used = MoveFocus(shift ? -1 : 1); break;
    case kRightKey:
    case kDownKey: used = MoveFocus(1); break;
    case kLeftKey:
    case kUpKey: used = MoveFocus(-1); break;
    case kEnterKey:
    case kSpaceKey: used = ActivateFocus(); break;
    case kEscapeKey: used = ClickCancel(); break;
    default: break;
    }
    if (!used && onKeyDown) onKeyDown(keyCode);
}

bool Form::InSight(const Control& control) const
{
    // The hit test at its centre answers for all of it.
    const Rect seen = VisibleBounds(control);
    // A control clipped away entirely has no centre to test.
    if (seen.width <= 0 || seen.height <= 0) return false;
    // HitTest never returns a control that does not take the mouse, so such a control is never in
    // sight, and so is never focusable and never clicked by Escape.
    return HitTest(seen.left + seen.width / 2, seen.top + seen.height / 2) == &control;
}

bool Form::Focusable(const Control& control) const
{
    const bool takes =
        control.kind == ControlKind::Button || control.kind == ControlKind::CheckBox || control.takesFocus;
    return takes && InSight(control);
}

std::vector<Control*> Form::FocusOrder() const
{
    std::vector<Control*> order;
    for (const auto& control : controls_)
        if (Focusable(*control)) order.push_back(control.get());
    // The stable sort keeps creation order among controls at the same top and left.
    std::stable_sort(order.begin(), order.end(), [this](const Control* a, const Control* b) {
        const Rect ra = Bounds(*a), rb = Bounds(*b);
        return ra.top != rb.top ? ra.top < rb.top : ra.left < rb.left;
    });
    return order;
}

Control* Form::Focused() const { return focused_ && Focusable(*focused_) ? focused_ : nullptr; }

bool Form::MoveFocus(int step)
{
    const std::vector<Control*> order = FocusOrder();
    if (order.empty()) {
        focused_ = nullptr;
        return false;
    }
    const auto count = static_cast<std::ptrdiff_t>(order.size());
    const auto at = std::find(order.begin(), order.end(), Focused());
    std::ptrdiff_t next = 0;
    // The double modulo keeps the index non-negative. With three controls, the first one focused
    // and step -1, (0 - 1) % 3 is -1 and (-1 + 3) % 3 is 2, the last control.
    if (at != order.end()) next = ((at - order.begin() + step) % count + count) % count;
    else if (step < 0) next = count - 1;
    focused_ = order[static_cast<size_t>(next)];
    return true;
}

bool Form::ActivateFocus()
{
    Control* control = Focused();
    if (!control) return false;
    KeyClick(*control);
    return true;
}

bool Form::ClickCancel()
{
    // When several cancel controls are in sight, the one added first wins.
    for (const auto& control : controls_)
        if (control->cancel && InSight(*control)) {
            KeyClick(*control);
            return true;
        }
    return false;
}

void Form::KeyClick(Control& control)
{
    Click(control);
    // The click may have hidden the control or its screen. If the focus no longer passes Focused,
    // the first control of what is shown now takes it.
    if (!Focused()) {
        const std::vector<Control*> order = FocusOrder();
        focused_ = order.empty() ? nullptr : order.front();
    }
}

}  // namespace kr::ui

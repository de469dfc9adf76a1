#include "ui/sdl/gamepads.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

#include "shell/screens.h"
#include "ui/form.h"

namespace kr::sdl {
namespace {

// The event a held direction's repeat timer sends, from SDL's timer thread, to wake the loop.
Uint32 RepeatEvent()
{
    static const Uint32 type = SDL_RegisterEvents(1);
    return type;
}

Uint32 SendRepeat(Uint32, void* hold)
{
    SDL_Event event{};
    event.type = RepeatEvent();
    event.user.code = static_cast<Sint32>(reinterpret_cast<intptr_t>(hold));
    SDL_PushEvent(&event);
    return Gamepads::kRepeatInterval;
}

std::optional<int> ButtonKey(Uint8 button)
{
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return ui::Form::kEnterKey;
    case SDL_CONTROLLER_BUTTON_B:
    case SDL_CONTROLLER_BUTTON_START: return ui::Form::kEscapeKey;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return kPreviousSkillKey;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return kNextSkillKey;
    case SDL_CONTROLLER_BUTTON_Y: return kUseSkillKey;
    default: return std::nullopt;
    }
}

int DpadArrow(Uint8 button)
{
    switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return ui::Form::kLeftKey;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return ui::Form::kRightKey;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return ui::Form::kUpKey;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return ui::Form::kDownKey;
    default: return 0;
    }
}

// The arrow of a stick pushed past kPush: along the axis pushed further; 0 for none.
int PushedArrow(int x, int y)
{
    if (std::max(std::abs(x), std::abs(y)) < Gamepads::kPush) return 0;
    if (std::abs(x) >= std::abs(y)) return x < 0 ? ui::Form::kLeftKey : ui::Form::kRightKey;
    return y < 0 ? ui::Form::kUpKey : ui::Form::kDownKey;
}

}  // namespace

Gamepads::Gamepads()
{
    try {
        subsystem_ = std::make_unique<Subsystem>(SDL_INIT_GAMECONTROLLER);
    } catch (const std::runtime_error&) {
        // The keyboard and the mouse still play the whole game.
    }
}

Gamepads::~Gamepads() { LetGo(); }

std::optional<int> Gamepads::KeyFor(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
        Open(event.cdevice.which);
        return std::nullopt;
    case SDL_CONTROLLERDEVICEREMOVED:
        // SDL lets go of its buttons and centres its stick first.
        pads_.erase(event.cdevice.which);
        return std::nullopt;
    case SDL_CONTROLLERBUTTONDOWN:
        if (const int arrow = DpadArrow(event.cbutton.button)) return Hold(arrow);
        return ButtonKey(event.cbutton.button);
    case SDL_CONTROLLERBUTTONUP:
        if (const int arrow = DpadArrow(event.cbutton.button); arrow && arrow == held_) LetGo();
        return std::nullopt;
    case SDL_CONTROLLERAXISMOTION:
        return StickMoved(event.caxis);
    default:
        if (held_ && event.type == RepeatEvent() && event.user.code == hold_) return held_;
        return std::nullopt;
    }
}

void Gamepads::Open(int deviceIndex)
{
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) return;
    pads_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller))] = Pad{ControllerPtr(controller)};
}

std::optional<int> Gamepads::StickMoved(const SDL_ControllerAxisEvent& motion)
{
    const auto found = pads_.find(motion.which);
    if (found == pads_.end()) return std::nullopt;
    Pad& pad = found->second;
    if (motion.axis == SDL_CONTROLLER_AXIS_LEFTX) pad.x = motion.value;
    else if (motion.axis == SDL_CONTROLLER_AXIS_LEFTY) pad.y = motion.value;
    else return std::nullopt;

    if (std::max(std::abs(pad.x), std::abs(pad.y)) < kDeadZone) {
        if (pad.stickArrow && pad.stickArrow == held_) LetGo();
        pad.stickArrow = 0;
        return std::nullopt;
    }
    const int arrow = PushedArrow(pad.x, pad.y);
    if (!arrow || arrow == pad.stickArrow) return std::nullopt;
    pad.stickArrow = arrow;
    return Hold(arrow);
}

int Gamepads::Hold(int arrow)
{
    LetGo();
    held_ = arrow;
    if (RepeatEvent() != static_cast<Uint32>(-1))
        repeat_ = SDL_AddTimer(kRepeatDelay, SendRepeat, reinterpret_cast<void*>(static_cast<intptr_t>(hold_)));
    return arrow;
}

void Gamepads::LetGo()
{
    if (repeat_) SDL_RemoveTimer(repeat_);
    repeat_ = 0;
    held_ = 0;
    ++hold_;
}

}  // namespace kr::sdl

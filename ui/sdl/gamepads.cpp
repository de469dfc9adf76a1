#include "ui/sdl/gamepads.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "shell/screens.h"
#include "ui/form.h"

namespace kr::sdl {
namespace {

// The event a held direction's repeat comes as, in line behind what the pads did before it.
Uint32 RepeatEvent()
{
    static const Uint32 type = SDL_RegisterEvents(1);
    return type;
}

void SendRepeat(int hold)
{
    if (RepeatEvent() == static_cast<Uint32>(-1)) return;
    SDL_Event event{};
    event.type = RepeatEvent();
    event.user.code = hold;
    SDL_PushEvent(&event);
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

Gamepads::~Gamepads()
{
    if (reading_) SDL_ResetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS);
}

std::optional<double> Gamepads::Read(double clockMs)
{
    if (!subsystem_) return std::nullopt;
    const bool plugged = SDL_NumJoysticks() > 0;
    if (plugged != reading_) {
        // SDL heeds the hint at once. Set over the environment's, which would otherwise win; reset, it is the
        // environment's again.
        if (plugged) SDL_SetHintWithPriority(SDL_HINT_AUTO_UPDATE_JOYSTICKS, "0", SDL_HINT_OVERRIDE);
        else SDL_ResetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS);
        reading_ = plugged;
    }
    if (!plugged) return std::nullopt;
    SDL_GameControllerUpdate();
    if (!held_) return kReadInterval;
    if (!repeatDue_) {
        // Held since the last read: the delay counts from the first read after the press was heard.
        repeatDue_ = clockMs + kRepeatDelay;
    } else if (clockMs >= *repeatDue_) {
        // Queued behind what this read heard: a let-go read just now is handled first and the repeat dropped,
        // as a key let go of stops repeating at once.
        SendRepeat(hold_);
        // From the deadline, but a stalled loop catches up with one repeat rather than a burst of them.
        *repeatDue_ += kRepeatInterval;
        if (*repeatDue_ <= clockMs) *repeatDue_ = clockMs + kRepeatInterval;
    }
    return std::min(kReadInterval, *repeatDue_ - clockMs);
}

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
    return arrow;
}

void Gamepads::LetGo()
{
    held_ = 0;
    repeatDue_.reset();
    ++hold_;
}

}  // namespace kr::sdl

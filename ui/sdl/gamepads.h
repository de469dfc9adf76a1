#pragma once
#include <map>
#include <memory>
#include <optional>

#include <SDL.h>

#include "ui/sdl/handles.h"

namespace kr::sdl {

// Game controllers, plugged in and pulled out at any time, speak the game's key codes, so that the game, its
// recordings and its scripts know only keys: the D-pad and the left stick are the arrows, A is Enter, B and
// Start are Escape, the left and right shoulder buttons move the skill cursor up and down and Y uses its skill.
class Gamepads {
public:
    // The left stick is an arrow once pushed this far (of 32767) along one axis, and lets go of it only back
    // inside the dead zone, so a stick resting near the line never steps twice.
    static constexpr int kPush = 16'000;
    static constexpr int kDeadZone = 8'000;
    // A direction held down on the D-pad or the stick repeats, as a held key does.
    static constexpr double kRepeatDelay = 400;
    static constexpr double kRepeatInterval = 100;
    // How often the pads are read while a joystick is plugged in: a press waits no longer than this for the game
    // to hear it, and an idle game wakes this often.
    static constexpr double kReadInterval = 20;

    // Starts SDL's game controller subsystem; where it cannot start, no pad is ever heard.
    Gamepads();
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    // The game's key code one of SDL's events stands for, if any: a button, a push of the stick, or the repeat
    // of a direction held down. A pad plugged in is opened, and one pulled out closed, on the way.
    std::optional<int> KeyFor(const SDL_Event& event);

    // Asked by the loop on every turn, at its clock reading. While a joystick is plugged in: reads every pad,
    // sending on what they did as SDL's events and noticing pads plugged in and pulled out, then the repeat of a
    // direction held down when it falls due, and returns the milliseconds until it wants asking again. Left to
    // itself SDL would read the pads on every turn of its wait, which then never sleeps longer than a
    // millisecond. With none plugged in SDL looks for new ones itself, and this returns nothing.
    std::optional<double> Read(double clockMs);

private:
    using ControllerPtr = std::unique_ptr<SDL_GameController, Destroyer<SDL_GameControllerClose>>;
    struct Pad {
        ControllerPtr controller;
        int x = 0, y = 0;    // the left stick
        int stickArrow = 0;  // the arrow the stick holds, 0 for none
    };

    void Open(int deviceIndex);
    std::optional<int> StickMoved(const SDL_ControllerAxisEvent& motion);
    // A direction pushed: its arrow now, and again and again, from the reads, while it is held.
    int Hold(int arrow);
    void LetGo();

    std::unique_ptr<Subsystem> subsystem_;
    std::map<SDL_JoystickID, Pad> pads_;
    int held_ = 0;  // the arrow held down, 0 for none
    // Counts the holds, so that a repeat of one let go of, already queued, is told apart and dropped.
    int hold_ = 0;
    std::optional<double> repeatDue_;  // on the loop's clock; unset until the first read after the press
    bool reading_ = false;  // the pads are read here rather than by SDL
};

}  // namespace kr::sdl

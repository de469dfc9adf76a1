#pragma once
#include <optional>

#include <SDL.h>

namespace kr::sdl {

// The game's key code for an SDL key: upper-case ASCII for letters, ASCII for digits, space and Return,
// 27 for Escape, and the classic virtual-key numbers for the arrows, function and keypad keys; nothing
// for keys the game has no code for.
std::optional<int> GameKeyCode(SDL_Keycode key);

// Whether a key came with either Shift key held, which turns Tab backwards.
bool ShiftHeld(Uint16 modifiers);

// F11 and Alt+Enter, the desktop's keys for fullscreen: the window's, never the game's.
bool TogglesFullscreen(const SDL_Keysym& key);

// A 1x pixel of the picture to the twip at its centre.
float PixelToTwips(int pixel);

}  // namespace kr::sdl

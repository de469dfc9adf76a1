#pragma once

namespace kr::sdl {

// Whether started SDL video shows on a real display. Without one SDL quietly falls back to its offscreen
// driver, which only the tests and screenshots ask for by name.
bool HasDisplay();

// Whether the window is drawn where nobody can see it or answer a box in it (the offscreen or dummy driver the
// tests and screenshots ask for).
bool DrawsOffscreen();

}  // namespace kr::sdl

#include "ui/sdl/message_boxes.h"

#include <iostream>

#include "ui/sdl/game_window.h"

namespace kr::sdl {
namespace {

// What a box tells (a missing progress file, a failed save, an error) also goes to stderr, where a terminal or
// a desktop's log keeps it after the box is gone.
void Tell(const std::string& text, GameWindow* window)
{
    std::cerr << SdlMessageBoxes::kTitle << ": " << text << '\n';
    if (!window) return;
    Dialog box(SdlMessageBoxes::kTitle, text, {"OK"});
    window->Ask(box);
}

}  // namespace

void SdlMessageBoxes::ShowOk(const std::string& text) { Tell(text, window_); }

bool SdlMessageBoxes::AskYesNo(const std::string& title, const std::string& text)
{
    if (!window_) {
        std::cerr << title << ": " << text << " (Tak)\n";
        return true;
    }
    Dialog box(title, text, {"Tak", "Nie"});
    return window_->Ask(box) == 0;
}

void ShowFatalError(const std::string& text, GameWindow* window)
{
    try {
        Tell(text, window);
    } catch (const std::exception&) {
        // The window itself has failed: stderr has said it all.
    }
}

}  // namespace kr::sdl

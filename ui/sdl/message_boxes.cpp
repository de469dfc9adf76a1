#include "ui/sdl/message_boxes.h"

#include <iostream>

#include "ui/sdl/game_window.h"

namespace kr::sdl {

void SdlMessageBoxes::ShowOk(const std::string& text)
{
    // What a box tells (a missing progress file, a failed save) also goes to stderr, where a terminal or a
    // desktop's log keeps it after the box is gone.
    std::cerr << kTitle << ": " << text << '\n';
    if (!window_) return;
    Dialog box(kTitle, text, {"OK"});
    window_->Ask(box);
}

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
    std::cerr << SdlMessageBoxes::kTitle << ": " << text << '\n';
    if (!window) return;
    try {
        Dialog box(SdlMessageBoxes::kTitle, text, {"OK"});
        window->Ask(box);
    } catch (const std::exception&) {
        // The window itself has failed: stderr has said it all.
    }
}

}  // namespace kr::sdl

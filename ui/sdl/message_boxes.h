#pragma once
#include <string>

#include "ui/host.h"

namespace kr::sdl {

class GameWindow;

// The game's modal boxes, drawn by the game window over the game. What an OK box tells is also written to
// stderr; before there is a window only that, and the default button answers.
class SdlMessageBoxes final : public ui::MessageBoxes {
public:
    static constexpr const char* kTitle = "Kruszarka";

    void SetWindow(GameWindow* window) { window_ = window; }

    void ShowOk(const std::string& text) override;
    bool AskYesNo(const std::string& title, const std::string& text) override;

private:
    GameWindow* window_ = nullptr;
};

// For the one error that ends the game: on stderr always, and in a box over the game when there is a window.
void ShowFatalError(const std::string& text, GameWindow* window = nullptr);

}  // namespace kr::sdl

#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/form.h"

namespace kr::sdl {

// A message box the game draws inside its own window, over the game: a title bar, the text and a row of
// buttons, as a form of its own. The first button is the default one and holds the focus as the box opens;
// the last is the cancel one. Tab and the arrows move the focus between the buttons, Enter and Space press
// the focused one, Enter with no focus (after a press beside the buttons) the default, Escape the cancel one,
// and the mouse presses whichever it clicks.
class Dialog {
public:
    Dialog(const std::string& title, const std::string& text, const std::vector<std::string>& buttons);
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    // The box's own controls, laid out in the game window's twips; its input goes here.
    ui::Form form;

    // The button pressed, counted from the left; nothing while the box waits.
    std::optional<size_t> Answer() const { return answer_; }
    size_t CancelButton() const { return buttons_ - 1; }

private:
    size_t buttons_;
    std::optional<size_t> answer_;
};

// The text as a box shows it: lines of at most `columns` characters, broken at spaces where a line allows
// and inside a word too long for one; past `most` lines the last one kept ends in "...".
std::vector<std::string> BoxLines(std::string_view text, size_t columns, size_t most);

}  // namespace kr::sdl

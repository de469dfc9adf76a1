#include "ui/sdl/dialog.h"

#include <algorithm>

#include "ui/sdl/lines.h"

namespace kr::sdl {
namespace {

constexpr float kTwipsPerPixel = 15;
constexpr int kWindowWidth = static_cast<int>(ui::Form::kWidth / kTwipsPerPixel);
constexpr int kWindowHeight = static_cast<int>(ui::Form::kHeight / kTwipsPerPixel);

// The box is laid out in 1x pixels for the monospace face at 9.75 pt: at every scale a character is at most
// 8 pixels wide and a line at most 16 pixels high, counted at 1x, so the text fits the box as the renderer
// sets it at the window's size.
constexpr int kCharWidth = 8;
constexpr int kLineHeight = 16;
constexpr size_t kColumns = 48;
// With the title and the buttons, twenty lines still fit the window.
constexpr size_t kMostLines = 20;
constexpr int kPadding = 16;
constexpr int kTitleHeight = 22;
constexpr int kTitleInset = 6;
constexpr int kButtonWidth = 90;
constexpr int kButtonHeight = 25;
constexpr int kButtonGap = 20;
constexpr int kNarrowest = 240;
constexpr int kEscapeKey = 27;

constexpr ui::Colour kBoxGrey{224, 224, 224};
constexpr ui::Colour kButtonGrey{192, 192, 192};
constexpr ui::Colour kTitleBlue{0, 0, 128};
constexpr ui::Colour kWhite{255, 255, 255};
constexpr ui::Font kTextFont{ui::Face::Mono, false, 9.75f};
constexpr ui::Font kBoldFont{ui::Face::Mono, true, 9.75f};

size_t Characters(std::string_view text)
{
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// The byte where the character after the first `count` begins.
size_t ByteOf(std::string_view text, size_t count)
{
    size_t at = 0;
    for (size_t seen = 0; at < text.size(); ++at)
        if ((text[at] & 0xC0) != 0x80 && seen++ == count) break;
    return at;
}

ui::Control& Add(ui::Form& form, ui::Control* parent, std::string name, ui::ControlKind kind, int left, int top,
                 int width, int height)
{
    ui::Control& control = form.Add(parent, std::move(name), kind);
    control.left = static_cast<float>(left) * kTwipsPerPixel;
    control.top = static_cast<float>(top) * kTwipsPerPixel;
    control.width = static_cast<float>(width) * kTwipsPerPixel;
    control.height = static_cast<float>(height) * kTwipsPerPixel;
    return control;
}

ui::Control& AddText(ui::Form& form, ui::Control* parent, std::string name, int left, int top, int width,
                     int height, std::string caption, ui::Colour fore, ui::Font font)
{
    ui::Control& label = Add(form, parent, std::move(name), ui::ControlKind::Label, left, top, width, height);
    label.caption = std::move(caption);
    label.fore = fore;
    label.font = font;
    label.transparent = true;
    label.wordWrap = false;
    return label;
}

}  // namespace

std::vector<std::string> BoxLines(std::string_view text, size_t columns, size_t most)
{
    std::vector<std::string> lines;
    const auto measure = [](std::string_view run) { return static_cast<int>(Characters(run)); };
    for (std::string_view line : SplitLines(text, static_cast<int>(columns), measure)) {
        while (Characters(line) > columns) {
            const size_t cut = ByteOf(line, columns);
            lines.emplace_back(line.substr(0, cut));
            line.remove_prefix(cut);
        }
        lines.emplace_back(line);
    }
    if (lines.size() > most) {
        lines.resize(most);
        std::string& last = lines.back();
        last.resize(ByteOf(last, columns - 3));
        last += "...";
    }
    return lines;
}

Dialog::Dialog(const std::string& title, const std::string& text, const std::vector<std::string>& buttons)
    : buttons_(buttons.size())
{
    const std::vector<std::string> lines = BoxLines(text, kColumns, kMostLines);
    size_t widest = 0;
    for (const std::string& line : lines) widest = std::max(widest, Characters(line));
    const int row = static_cast<int>(buttons_) * (kButtonWidth + kButtonGap) - kButtonGap;
    const int width = std::max({kNarrowest, static_cast<int>(widest) * kCharWidth + 2 * kPadding,
                                static_cast<int>(Characters(title)) * kCharWidth + 2 * kTitleInset, row + 2 * kPadding});
    const int textHeight = static_cast<int>(lines.size()) * kLineHeight;
    const int buttonsTop = kTitleHeight + kPadding + textHeight + kPadding;
    const int height = buttonsTop + kButtonHeight + kPadding;

    ui::Control& box = Add(form, nullptr, "Box", ui::ControlKind::Panel, (kWindowWidth - width) / 2,
                           (kWindowHeight - height) / 2, width, height);
    box.back = kBoxGrey;
    ui::Control& bar = Add(form, &box, "TitleBar", ui::ControlKind::Panel, 0, 0, width, kTitleHeight);
    bar.back = kTitleBlue;
    AddText(form, &bar, "Title", kTitleInset, (kTitleHeight - kLineHeight) / 2, width - 2 * kTitleInset, kLineHeight,
            title, kWhite, kBoldFont);
    std::string joined = lines.front();
    for (size_t i = 1; i < lines.size(); ++i) joined += "\n" + lines[i];
    AddText(form, &box, "Text", kPadding, kTitleHeight + kPadding, width - 2 * kPadding, textHeight, joined, {},
            kTextFont);
    for (size_t i = 0; i < buttons_; ++i) {
        const int left = (width - row) / 2 + static_cast<int>(i) * (kButtonWidth + kButtonGap);
        ui::Control& button = Add(form, &box, "Button(" + std::to_string(i) + ")", ui::ControlKind::Button, left,
                                  buttonsTop, kButtonWidth, kButtonHeight);
        button.caption = buttons[i];
        button.back = kButtonGrey;
        button.font = kBoldFont;
        button.align = ui::Align::Centre;
        button.onClick = [this, i] { answer_ = i; };
    }
    // A thin black frame round it all, drawn last.
    Add(form, &box, "Frame", ui::ControlKind::Shape, 0, 0, width, height);

    form.onKeyDown = [this](int key) {
        // Enter arrives here only when no button holds the focus.
        if (key == ui::Form::kEnterKey) answer_ = 0;
        else if (key == kEscapeKey) answer_ = CancelButton();
    };
    // The buttons share one row, so the focus order starts at the leftmost: the default one.
    form.MoveFocus(1);
}

}  // namespace kr::sdl

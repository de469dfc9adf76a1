#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kr::ui {

// The window as the player last left it: its size out of fullscreen, in screen pixels, and whether it was
// fullscreen. Kept in a small file of its own, as the progress file's format is fixed. The default is 1x.
struct WindowSettings {
    int width = 576;
    int height = 447;
    bool fullscreen = false;
    friend bool operator==(const WindowSettings&, const WindowSettings&) = default;
};

// The window at a whole scale of its 576 x 447 pixels, not fullscreen.
WindowSettings WholeScaleWindow(int scale);

// The file's text: "width W", "height H" and "fullscreen 0|1", a line each.
std::string FormatWindowSettings(const WindowSettings& settings);
// Nothing unless the text is exactly such lines, with a size no smaller than 1x and no larger than any screen.
std::optional<WindowSettings> ParseWindowSettings(std::string_view text);

// The settings kept in `folder`; nothing when the file is missing, unreadable, too large or broken.
std::optional<WindowSettings> ReadWindowSettings(const std::filesystem::path& folder);
// Makes the folder when it is missing and replaces the file safely. Why it failed, or an empty text.
std::string KeepWindowSettings(const std::filesystem::path& folder, const WindowSettings& settings);

}  // namespace kr::ui

/*
 * Keeps the window's size and fullscreen flag as three text lines in window.cfg, and reads them
 * back only when the file is exactly in that form and within range. Reading goes through a
 * size-limited read and a strict parser. Writing makes the folder with OpenOwnFolder first, then
 * replaces the file.
 */
#include "ui/window_settings.h"

#include <charconv>

#include "ui/file_io.h"
#include "ui/user_folder.h"

namespace kr::ui {
namespace {

constexpr const char* kFileName = "window.cfg";
// Three short lines; anything longer is not ours.
constexpr size_t kFileLimit = 256;
// Wider than any screen made, so a size from a broken file cannot ask for a giant window.
constexpr int kLargestSide = 16384;

// Reads "name VALUE\n" off the front of the text.
std::optional<int> TakeLine(std::string_view& text, std::string_view name)
{
    // The name must be followed by exactly one space, so "widths 5" or "width  5" is refused.
    if (!text.starts_with(name) || text.substr(name.size(), 1) != " ") return std::nullopt;
    const char* const first = text.data() + name.size() + 1;
    const char* const end = text.data() + text.size();
    int value = 0;
    const auto [last, error] = std::from_chars(first, end, value);
    // A value that overflows int, has no digits, or runs to the end of the text without its
    // newline is refused.
    if (error != std::errc{} || last == first || last == end || *last != '\n') return std::nullopt;
    text.remove_prefix(static_cast<size_t>(last + 1 - text.data()));
    return value;
}

}  // namespace

WindowSettings WholeScaleWindow(int scale)
{
    const WindowSettings oneX;
    return {oneX.width * scale, oneX.height * scale, false};
}

std::string FormatWindowSettings(const WindowSettings& settings)
{
    return "width " + std::to_string(settings.width) + "\nheight " + std::to_string(settings.height) +
           "\nfullscreen " + (settings.fullscreen ? "1" : "0") + "\n";
}

std::optional<WindowSettings> ParseWindowSettings(std::string_view text)
{
    const std::optional<int> width = TakeLine(text, "width");
    // Each line is tried only when the one before it parsed, so the order width, height,
    // fullscreen is fixed.
    const std::optional<int> height = width ? TakeLine(text, "height") : std::nullopt;
    const std::optional<int> fullscreen = height ? TakeLine(text, "fullscreen") : std::nullopt;
    if (!fullscreen || !text.empty()) return std::nullopt;
    const WindowSettings smallest;
    // The lower bounds are the default 1x size, so 575 x 447 is refused; fullscreen must be
    // exactly 0 or 1.
    if (*width < smallest.width || *width > kLargestSide || *height < smallest.height || *height > kLargestSide ||
        (*fullscreen != 0 && *fullscreen != 1))
        return std::nullopt;
    return WindowSettings{*width, *height, *fullscreen == 1};
}

std::optional<WindowSettings> ReadWindowSettings(const std::filesystem::path& folder)
{
    const FileRead file = ReadRegularFile(folder / kFileName, kFileLimit);
    if (file.status != FileRead::Status::Read) return std::nullopt;
    return ParseWindowSettings(file.bytes);
}

std::string KeepWindowSettings(const std::filesystem::path& folder, const WindowSettings& settings)
{
    if (const OwnFolder own = OpenOwnFolder(folder); !own.handle.valid()) return own.error;
    return PutFile(folder / kFileName, FormatWindowSettings(settings), Placement::Replace);
}

}  // namespace kr::ui

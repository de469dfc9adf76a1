/*
 * Converts the progress file's text to and from the eight Progress values. Fields gives pointers
 * to the eight members in file order, so parsing and formatting walk the same sequence.
 * ParseProgress cuts the text into fields at blanks and commas, converts each with ParseField and
 * stops at the first one that fails; FormatProgress writes one line per value.
 */
#include "shell/progress_text.h"

#include <array>
#include <charconv>
#include <optional>

namespace kr {
namespace {

std::array<int16_t*, 8> Fields(Progress& p)
{
    return {&p.UnlockedMissions, &p.SoundOn, &p.Strength, &p.Intelligence, &p.Dexterity, &p.Endurance, &p.Accuracy,
            &p.TutorialOn};
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
// A tab is skipped before a field but does not end one, so "7\t" reaches ParseField whole and
// fails.
bool EndsField(char c) { return c == ' ' || c == ',' || c == '\r' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// One optional sign character, then nothing but digits.
std::optional<int16_t> ParseField(std::string_view text)
{
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '+' || negative)) text.remove_prefix(1);
    // Only one sign is removed: "--5" leaves "-5", whose first character is no digit.
    if (text.empty() || !IsDigit(text.front())) return std::nullopt;
    int32_t magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    const int32_t value = negative ? -magnitude : magnitude;
    // The sign is applied before the range check, so "-32768" is accepted while "32768" is not.
    if (value < INT16_MIN || value > INT16_MAX) return std::nullopt;
    return static_cast<int16_t>(value);
}

}  // namespace

int ParseProgress(std::string_view text, Progress& into)
{
    // Some editors put a byte-order mark before UTF-8 text; it says nothing about the numbers.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    size_t at = 0;
    int read = 0;
    for (int16_t* field : Fields(into)) {
        while (at < text.size() && IsBlank(text[at])) ++at;
        if (at >= text.size()) break;
        const size_t start = at;
        while (at < text.size() && !EndsField(text[at])) ++at;
        const std::optional<int16_t> value = ParseField(text.substr(start, at - start));
        if (!value) break;
        *field = *value;
        ++read;
        // A comma closes the field; trailing spaces before it belong to the same separator.
        size_t next = at;
        while (next < text.size() && text[next] == ' ') ++next;
        // With "5 , 6" at moves past the comma; with no comma at stays on the space, which the
        // next pass skips as blank. "5,,6" gives an empty second field and stops with one read.
        if (next < text.size() && text[next] == ',') at = next + 1;
    }
    // Fields after a failure keep whatever into held before.
    return read;
}

std::string FormatProgress(const Progress& progress)
{
    // Fields takes a non-const Progress, hence the copy.
    Progress copy = progress;
    std::string text;
    for (const int16_t* field : Fields(copy)) {
        // As an int, -32768 negates to 32768; -3 is written as "-3 \r\n", 5 as " 5 \r\n".
        const int value = *field;
        text += value < 0 ? "-" : " ";
        text += std::to_string(value < 0 ? -value : value);
        text += " \r\n";
    }
    return text;
}

}  // namespace kr

/*
 * Runs a line-oriented scenario script against a Game built with scripted message boxes and
 * recorded sounds. Run reads each line, strips comments and surrounding spaces, and hands it to
 * Execute, which dispatches on the first word. A command can seed the random source, start the
 * game, queue box answers, send mouse or key input aimed at controls or points, advance the
 * timers, call procedures, set, print or check names, load a board, or dump one. Run returns 1 on
 * a failed expect, 2 on a ScriptError (reported with its line number), and 0 at end of input or on
 * a quit request.
 */
#include "tools/script.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>
#include <vector>

#include "board/fill.h"
#include "board/grid.h"
#include "shell/startup.h"
#include "tools/procedures.h"
#include "tools/variables.h"

namespace kr::script {
namespace {

// Returns an empty string for a blank or all-whitespace line, and Run then skips that line.
std::string Trim(std::string_view text)
{
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(" \t\r");
    return std::string(text.substr(first, last - first + 1));
}

// Splits off the first word; the rest keeps its inner spaces.
std::pair<std::string, std::string> Verb(const std::string& line)
{
    // For example, "set Health 5" splits into "set" and "Health 5".
    const size_t space = line.find_first_of(" \t");
    if (space == std::string::npos) return {line, {}};
    return {line.substr(0, space), Trim(line.substr(space))};
}

// The game's key codes are one byte.
constexpr int64_t kLargestKeyCode = 255;

// A coordinate in twips; the pointer may lie off the window (a drag, the margins of a scaled window), but
// never at infinity.
float ParseTwips(const std::string& text)
{
    float value = 0;
    // The whole text must parse, so "12.5x" is refused, and isfinite also rules out "inf" and
    // "nan".
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    const bool whole = error == std::errc() && end == text.data() + text.size();
    if (!whole || !std::isfinite(value)) throw ScriptError("not a position: " + text);
    return value;
}

std::string StripComment(const std::string& line)
{
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') quoted = !quoted;
        // A # inside double quotes is kept, so in click "A#1" # note only the part from the second
        // # onward is cut.
        if (line[i] == '#' && !quoted) return line.substr(0, i);
    }
    return line;
}

}  // namespace

ScriptRunner::ScriptRunner(std::ostream& out, uint32_t clockSeed, ScreenshotWriter screenshot,
                           std::filesystem::path progressFile)
    : out_(out), seed_(clockSeed), screenshot_(std::move(screenshot))
{
    // messages_ gets its printing hook before the Game is created with it and sound_.
    messages_.onShown = [this](const std::string& text) { out_ << "message: " << text << '\n'; };
    game_ = std::make_unique<Game>(Host{messages_, sound_}, std::move(progressFile));
}

int ScriptRunner::Run(std::istream& in)
{
    std::string line;
    while (std::getline(in, line)) {
        ++lineNumber_;
        const std::string command = Trim(StripComment(line));
        if (command.empty()) continue;
        try {
            // A nullopt result means the script goes on to the next line; any code ends the run.
            if (const std::optional<int> code = Execute(command, in)) return *code;
        } catch (const ScriptError& error) {
            out_ << "cannot understand line " << lineNumber_ << ": " << command << " (" << error.what() << ")\n";
            return 2;
        }
        // A quit is noticed after each command, so nothing after the command that requested it
        // runs.
        if (game_->quitRequested) return 0;
    }
    return 0;
}

std::optional<int> ScriptRunner::Execute(const std::string& line, std::istream& in)
{
    const auto [verb, rest] = Verb(line);
    Game& g = *game_;
    if (verb == "seed") {
        const int64_t seed = ParseWhole(rest, 0, std::numeric_limits<uint32_t>::max(), "a seed 0..4294967295");
        seed_ = static_cast<uint32_t>(seed);
        // The seed is applied to the random source at once and also kept, because start passes it
        // to StartUp.
        g.random.Seed(seed_);
    } else if (verb == "start") {
        StartUp(g, seed_);
        started_ = true;
    } else if (verb == "answer") {
        // Queued answers are taken by the boxes in turn, so answers must come before the command
        // that shows their box.
        if (rest == "ok") messages_.Queue(ui::ScriptedMessages::Answer::Ok);
        else if (rest == "yes") messages_.Queue(ui::ScriptedMessages::Answer::Yes);
        else if (rest == "no") messages_.Queue(ui::ScriptedMessages::Answer::No);
        else throw ScriptError("answer takes ok, yes or no");
    } else if (verb == "click" || verb == "press" || verb == "release" || verb == "move") {
        Deliver(verb, rest);
    } else if (verb == "key") {
        // "key 9 shift" is Shift+Tab.
        const auto [code, modifier] = Verb(rest);
        if (!modifier.empty() && modifier != "shift") throw ScriptError("key takes a code and optionally shift");
        // The code is range-checked before the int cast; a trailing word other than "shift" is
        // refused.
        const auto key = ParseWhole(code, 0, kLargestKeyCode, "a key code 0..255");
        g.form.KeyDown(static_cast<int>(key), !modifier.empty());
    } else if (verb == "wait") {
        g.timers.Advance(ParseWhole(rest, 0, kLongestWait, "a time 0..3600000 ms"));
    } else if (verb == "call") {
        // Before the start-up the board has no border ring and no handler is connected.
        if (!started_) throw ScriptError("call before start");
        std::istringstream words(rest);
        std::string name;
        words >> name;
        std::vector<int16_t> args;
        for (std::string word; words >> word;)
            args.push_back(static_cast<int16_t>(ParseWhole(word, INT16_MIN, INT16_MAX, "a 16-bit number")));
        if (const std::optional<std::string> result = CallProcedure(g, name, args))
            out_ << name << " = " << *result << '\n';
    } else if (verb == "set") {
        const auto [name, value] = Verb(rest);
        WriteVariable(g, name, value);
    } else if (verb == "print") {
        const std::string value = Print(rest);
        out_ << rest << " = " << value << '\n';
    } else if (verb == "expect") {
        const auto [name, expected] = Verb(rest);
        // The comparison is of exact text, so "expect Health 5" passes only when Print yields
        // exactly "5".
        const std::string actual = Print(name);
        if (actual != expected) {
            out_ << "expect failed: line " << lineNumber_ << ": " << name << " = " << actual << ", expected "
                 << expected << '\n';
            return 1;
        }
    } else if (verb == "board") {
        // The next eight lines are read straight from the input, bypassing comment stripping and
        // Execute.
        SetBoard(in);
    } else if (verb == "dump") {
        Dump();
    } else if (verb == "sounds") {
        out_ << "sounds:";
        // Only sounds played since the last sounds command are listed.
        for (size_t i = soundsReported_; i < sound_.played.size(); ++i) out_ << ' ' << sound_.played[i];
        out_ << '\n';
        soundsReported_ = sound_.played.size();
    } else if (verb == "screenshot") {
        if (rest.empty()) throw ScriptError("screenshot needs a file name");
        // A missing writer and a writer that returns false both produce the same failure message,
        // without ending the run.
        if (!screenshot_ || !screenshot_(g, rest)) out_ << "screenshot failed: " << rest << '\n';
    } else {
        throw ScriptError("unknown command");
    }
    return std::nullopt;
}

void ScriptRunner::Deliver(const std::string& verb, const std::string& target)
{
    ui::Form& form = game_->form;
    const auto [x, y] = Aim(target);
    if (verb == "move") {
        form.MouseMove(x, y);
    } else if (verb == "release") {
        form.MouseUp(x, y);
    } else {
        // A click is a press followed by a release at the same point.
        form.MouseDown(x, y);
        if (verb == "click") form.MouseUp(x, y);
    }
}

std::pair<float, float> ScriptRunner::Aim(const std::string& target) const
{
    const ui::Form& form = game_->form;
    if (!target.empty() && target.front() == '@') {
        const size_t comma = target.find(',');
        if (comma == std::string::npos) throw ScriptError("a point is @X,Y in twips");
        // The X text lies between "@" and the comma, and the Y text is everything after the comma.
        return {ParseTwips(target.substr(1, comma - 1)), ParseTwips(target.substr(comma + 1))};
    }
    const ui::Control* control = nullptr;
    // A quoted target is matched by caption, and any other target by control name.
    if (target.size() >= 2 && target.front() == '"' && target.back() == '"') {
        control = form.FindByCaption(target.substr(1, target.size() - 2));
        if (!control) throw ScriptError("no visible control with caption " + target);
    } else {
        control = form.Find(target);
        if (!control) throw ScriptError("unknown control: " + target);
    }
    const ui::Rect bounds = form.Bounds(*control);
    // The control's centre is the aim point; for example, left 100 and width 40 give x 120.
    return {bounds.left + bounds.width / 2, bounds.top + bounds.height / 2};
}

std::string ScriptRunner::Print(const std::string& name) const
{
    const Game& g = *game_;
    // Pointer and Focus are answered here before the variable and property lookups.
    if (name == "Pointer") return ui::Describe(g.form.pointer);
    if (name == "Focus") {
        const ui::Control* focused = g.form.Focused();
        return focused ? focused->name : "(none)";
    }
    if (std::optional<std::string> value = ReadVariable(g, name)) return *value;
    if (std::optional<std::string> value = ReadProperty(g, name)) return *value;
    throw ScriptError("unknown name: " + name);
}

void ScriptRunner::SetBoard(std::istream& in)
{
    Game& g = *game_;
    for (int row = 1; row <= 8; ++row) {
        std::string line;
        if (!std::getline(in, line)) throw ScriptError("board needs 8 lines");
        ++lineNumber_;
        line = Trim(line);
        // Each row must have exactly eight characters after trimming, one per playable column.
        if (line.size() != 8) throw ScriptError("board line needs 8 characters: " + line);
        for (int column = 1; column <= 8; ++column) {
            const char c = line[static_cast<size_t>(column - 1)];
            // Rows and columns 1..8 map to the interior of the 10-by-10 board array, so row 2,
            // column 3 becomes cell 23.
            const int16_t cell = static_cast<int16_t>(row * 10 + column);
            const size_t i = static_cast<size_t>(cell);
            if (c == 'g') {
                // 'g' stores a brown bullet with its green flag set, while a digit stores that
                // value and clears the flag.
                g.Board[i] = kBrownBullet;
                g.GreenFlag[i] = true;
            } else if (c >= '0' && c <= '5') {
                g.Board[i] = static_cast<int16_t>(c - '0');
                g.GreenFlag[i] = false;
            } else {
                throw ScriptError(std::string("not a board character: ") + c);
            }
            // Each cell is shown as soon as it is set.
            ShowCell(g, cell);
        }
    }
}

void ScriptRunner::Dump() { out_ << DumpBoard(*game_); }

std::string DumpBoard(const Game& g)
{
    std::string text;
    // The dump covers all 100 cells, border included, one row of ten characters per line.
    for (int row = 0; row < 10; ++row) {
        for (int column = 0; column < 10; ++column) {
            const size_t i = static_cast<size_t>(row * 10 + column);
            const int16_t value = g.Board[i];
            if (value == BORDER) text += '#';
            else if (value == CLEARED) text += '.';
            else if (value == kBrownBullet && g.GreenFlag[i]) text += 'g';
            else if (IsGem(value)) text += static_cast<char>('0' + value);
            else text += '?';
        }
        text += '\n';
    }
    return text;
}

}  // namespace kr::script

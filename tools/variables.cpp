/*
 * Lets a script read and write Game fields by name, and read properties of form controls and
 * timers, all as text. A static table maps each name to a Variable whose read and write lambdas
 * hold a pointer to a Game member. Indexed members are addressed as "Name(i)", and Lookup checks
 * the index against the table. Writes parse the text and pass it through the variable's Values
 * check before storing, so a script cannot put a value there that the game's procedures cannot
 * handle. Reads format values so that the matching parser takes them back.
 */
#include "tools/variables.h"

#include <array>
#include <charconv>
#include <functional>
#include <map>

#include "board/grid.h"
#include "game/game.h"

namespace kr::script {
namespace {

bool ParseBool(std::string_view text)
{
    // Only the exact spellings True and False are accepted, matching what FormatBool writes.
    if (text == "True") return true;
    if (text == "False") return false;
    throw ScriptError("not True or False: " + std::string(text));
}

std::string ParseString(std::string_view text)
{
    // Needs at least the two quotes; quote marks inside are taken literally.
    if (text.size() < 2 || text.front() != '"' || text.back() != '"') throw ScriptError("not a quoted string");
    std::string value;
    for (size_t i = 1; i + 1 < text.size(); ++i) {
        // A backslash right before the closing quote has nothing to escape, so it is kept as a
        // plain character.
        if (text[i] != '\\' || i + 2 >= text.size()) {
            value += text[i];
            continue;
        }
        const char next = text[++i];
        value += next == 'r' ? '\r' : next == 'n' ? '\n' : next;
    }
    return value;
}

// The numbers a variable may hold: any a procedure copes with (no index past a table, no overflow, no endless
// fill), which takes in all the game's own rules leave there; a script may go past the rules' ranges for
// counters and hit points to set up a scene. `index` is the element's.
struct Values {
    // Gets the game, so one check can depend on another field, and the element's index, so a table
    // can check each element by its position.
    std::function<bool(const Game&, size_t index, int16_t value)> accepts;
    std::string expected;
};

// Inclusive bounds; its description reads like "0..10" in error messages.
Values Range(int16_t low, int16_t high)
{
    return {[low, high](const Game&, size_t, int16_t value) { return value >= low && value <= high; },
            std::to_string(low) + ".." + std::to_string(high)};
}

// The ring holds the border, the field a kind or a cleared cell: a gem in the ring would let the fill
// look past the grid.
const Values kCellValue{[](const Game&, size_t cell, int16_t value) {
                            // Position alone decides which values a cell may hold.
                            return IsBorderRing(static_cast<int>(cell)) ? value == BORDER
                                                                        : value >= CLEARED && value < kGemKinds;
                        },
                        "-1 on the border ring, -2..5 inside it"};
const Values kPlayableCell{[](const Game&, size_t, int16_t cell) { return IsPlayable(cell); }, "a playable cell"};
// The health bar's height is Health / MaxHealth of the frame's: a living hero needs a maximum to divide by.
const Values kHealth{[](const Game& g, size_t, int16_t value) {
                         // A positive health passes only when MaxHealth is already above 0, so a
                         // script must set MaxHealth before a positive Health.
                         return value >= -10000 && value <= 10000 && (value <= 0 || g.MaxHealth > 0);
                     },
                     "-10000..10000, and above 0 only once MaxHealth is"};

struct Variable {
    // Lookup requires an index exactly when this is nonzero, and below it.
    size_t count = 0;  // 0 for a plain variable, else the number of indexed elements
    std::function<std::string(const Game&, size_t)> read;
    std::function<void(Game&, size_t, std::string_view)> write;
};

// The plain variable ignores the index argument, which Lookup sets to 0.
Variable Flag(bool Game::*member)
{
    return {0, [member](const Game& g, size_t) { return FormatBool(g.*member); },
            [member](Game& g, size_t, std::string_view text) { g.*member = ParseBool(text); }};
}

Variable Text(std::string Game::*member)
{
    return {0, [member](const Game& g, size_t) { return FormatString(g.*member); },
            [member](Game& g, size_t, std::string_view text) { g.*member = ParseString(text); }};
}

int16_t ParseValue(const Game& g, size_t index, std::string_view text, const Values& values)
{
    // Narrows to 16 bits first, so a value out of range fails as "not a 16-bit number" before the
    // variable's own check is reached.
    const auto value = static_cast<int16_t>(ParseWhole(text, INT16_MIN, INT16_MAX, "a 16-bit number"));
    // The message names the accepted range taken from Values, for example "must be 0..10: 12".
    if (!values.accepts(g, index, value)) throw ScriptError("must be " + values.expected + ": " + std::string(text));
    return value;
}

Variable Number(int16_t Game::*member, Values values)
{
    return {0, [member](const Game& g, size_t) { return std::to_string(g.*member); },
            [member, values](Game& g, size_t, std::string_view text) { g.*member = ParseValue(g, 0, text, values); }};
}

template <size_t N>
Variable Flags(std::array<bool, N> Game::*member)
{
    // Reads and writes element i of the member array; Lookup has already checked that i < N.
    return {N, [member](const Game& g, size_t i) { return FormatBool((g.*member)[i]); },
            [member](Game& g, size_t i, std::string_view text) { (g.*member)[i] = ParseBool(text); }};
}

template <size_t N>
Variable Texts(std::array<std::string, N> Game::*member)
{
    return {N, [member](const Game& g, size_t i) { return FormatString((g.*member)[i]); },
            [member](Game& g, size_t i, std::string_view text) { (g.*member)[i] = ParseString(text); }};
}

template <size_t N>
Variable Numbers(std::array<int16_t, N> Game::*member, Values values)
{
    return {N, [member](const Game& g, size_t i) { return std::to_string((g.*member)[i]); },
            [member, values](Game& g, size_t i, std::string_view text) {
                (g.*member)[i] = ParseValue(g, i, text, values);
            }};
}

const std::map<std::string, Variable, std::less<>>& Variables()
{
    // Built once on first use; std::less<> lets find take a string_view without building a
    // std::string.
    static const std::map<std::string, Variable, std::less<>> variables{
        {"Board", Numbers(&Game::Board, kCellValue)},
        {"GreenFlag", Flags(&Game::GreenFlag)},
        // The fill runs from 99 down to 11; it stops at 10, and a fill tick from there would run off the grid.
        {"FillCounter", Number(&Game::FillCounter, Range(11, 99))},
        {"InputReady", Flag(&Game::InputReady)},
        {"SelectedCell", Number(&Game::SelectedCell, kPlayableCell)},
        {"SwapFrom", Number(&Game::SwapFrom, kPlayableCell)},
        {"SwapTo", Number(&Game::SwapTo, kPlayableCell)},
        {"SwapUnmatched", Flag(&Game::SwapUnmatched)},
        {"TeleportPending", Flag(&Game::TeleportPending)},
        {"BlastPending", Flag(&Game::BlastPending)},
        {"GrenadePending", Flag(&Game::GrenadePending)},
        {"CursorCell", Number(&Game::CursorCell, kPlayableCell)},
        {"ChosenSkill", Number(&Game::ChosenSkill, Range(0, 6))},
        {"Strength", Number(&Game::Strength, Range(0, 10))},
        {"Intelligence", Number(&Game::Intelligence, Range(0, 10))},
        {"Dexterity", Number(&Game::Dexterity, Range(0, 10))},
        {"Endurance", Number(&Game::Endurance, Range(0, 10))},
        {"Accuracy", Number(&Game::Accuracy, Range(0, 10))},
        {"Health", Number(&Game::Health, kHealth)},
        {"MaxHealth", Number(&Game::MaxHealth, Range(1, 10000))},
        {"Resources", Numbers(&Game::Resources, Range(0, 1000))},
        {"SkillCost", Numbers(&Game::SkillCost, Range(0, 1000))},
        {"DeadlyBulletsTurns", Number(&Game::DeadlyBulletsTurns, Range(0, 1000))},
        {"ImmobilisedTurns", Number(&Game::ImmobilisedTurns, Range(0, 1000))},
        {"EnemyAttackToggle", Flag(&Game::EnemyAttackToggle)},
        {"BombPresent", Flag(&Game::BombPresent)},
        {"BombRequired", Flag(&Game::BombRequired)},
        {"BombWork", Number(&Game::BombWork, Range(-10000, 10000))},
        {"BombTicks", Number(&Game::BombTicks, Range(0, 10000))},
        {"EnemyPresent", Flag(&Game::EnemyPresent)},
        {"EnemyRequired", Flag(&Game::EnemyRequired)},
        {"EnemyHealth", Number(&Game::EnemyHealth, Range(-10000, 10000))},
        {"EnemyAttack", Number(&Game::EnemyAttack, Range(0, 1000))},
        // The roll runs 0..100 and hits below the chance: 0 never hits, 101 always.
        {"EnemyHitChance", Number(&Game::EnemyHitChance, Range(0, 101))},
        {"TerminalPresent", Flag(&Game::TerminalPresent)},
        {"TerminalRequired", Flag(&Game::TerminalRequired)},
        {"TerminalWork", Number(&Game::TerminalWork, Range(-10000, 10000))},
        {"UnlockedMissions", Number(&Game::UnlockedMissions, Range(1, 11))},
        {"SoundOn", Number(&Game::SoundOn, Range(0, 1))},
        {"TutorialOn", Number(&Game::TutorialOn, Range(0, 1))},
        {"TutorialPage", Number(&Game::TutorialPage, Range(1, 14))},
        {"TutorialTexts", Texts(&Game::TutorialTexts)},
        {"ChosenMission", Number(&Game::ChosenMission, Range(0, 9))},
        {"MissionStage", Number(&Game::MissionStage, Range(0, 4))},
        {"BriefingText", Text(&Game::BriefingText)},
    };
    return variables;
}

// Splits "Name(12)" into the name and the index; nothing for a name without one.
std::pair<std::string_view, std::optional<size_t>> SplitIndex(std::string_view name)
{
    const size_t open = name.find('(');
    // Only a name that ends in ')' is split, so "Board(3)x" or "Board(" stays whole and is then
    // not found.
    if (open == std::string_view::npos || name.back() != ')') return {name, std::nullopt};
    // The text between the first '(' and the final ')': "Board(12)" gives "12", and "Board()"
    // gives an empty string, which ParseWhole rejects.
    const std::string_view digits = name.substr(open + 1, name.size() - open - 2);
    return {name.substr(0, open), static_cast<size_t>(ParseWhole(digits, 0, INT16_MAX, "an index"))};
}

const Variable* Lookup(std::string_view name, size_t& index)
{
    const auto [base, i] = SplitIndex(name);
    const auto it = Variables().find(base);
    // An unknown name is not an error here: ReadVariable turns it into nothing and WriteVariable
    // into an error.
    if (it == Variables().end()) return nullptr;
    const Variable& v = it->second;
    // Throws for an index on a plain variable, a missing index on a table, or an index past the
    // table's end, for example "Health(0)" or "Board".
    if ((v.count == 0) != !i || (i && *i >= v.count)) throw ScriptError("bad index: " + std::string(name));
    index = i.value_or(0);
    return &v;
}

std::string PropertyOf(const ui::Control& c, std::string_view property)
{
    // Booleans, numbers and strings are formatted as for variables, so the same parsers read them
    // back.
    if (property == "Visible") return FormatBool(c.visible);
    if (property == "Enabled") return FormatBool(c.enabled);
    if (property == "Left") return FormatNumber(c.left);
    if (property == "Top") return FormatNumber(c.top);
    if (property == "Width") return FormatNumber(c.width);
    if (property == "Height") return FormatNumber(c.height);
    if (property == "Caption") return FormatString(c.caption);
    if (property == "Picture") return ui::Describe(c.picture);
    if (property == "Value") return std::to_string(c.value);
    if (property == "Tag") return FormatString(c.tag);
    throw ScriptError("unknown property: " + std::string(property));
}

}  // namespace

int64_t ParseWhole(std::string_view text, int64_t low, int64_t high, const std::string& what)
{
    int64_t value = 0;
    // from_chars takes neither a leading '+' nor spaces, and the whole text must be used: "12 "
    // and "+5" fail.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    const bool whole = error == std::errc() && end == text.data() + text.size();
    if (!whole || value < low || value > high) throw ScriptError("not " + what + ": " + std::string(text));
    return value;
}

std::string FormatBool(bool value) { return value ? "True" : "False"; }

std::string FormatString(const std::string& value)
{
    std::string quoted = "\"";
    for (char c : value) {
        // The inverse of ParseString: escaping quotes and backslashes lets any string come back
        // unchanged.
        if (c == '\r') quoted += "\\r";
        else if (c == '\n') quoted += "\\n";
        else if (c == '"' || c == '\\') (quoted += '\\') += c;
        else quoted += c;
    }
    return quoted + "\"";
}

std::string FormatNumber(double value)
{
    std::array<char, 32> text{};
    // Narrowed to float, to_chars writes the shortest form that reads back to the same float, for
    // example "0.1" for 0.1, and never fills the 32 chars.
    const auto result = std::to_chars(text.data(), text.data() + text.size(), static_cast<float>(value));
    return std::string(text.data(), result.ptr);
}

std::optional<std::string> ReadVariable(const Game& g, std::string_view name)
{
    size_t index = 0;
    const Variable* v = Lookup(name, index);
    // Unknown names give nothing rather than an error, so the caller can try other readings.
    if (!v) return std::nullopt;
    return v->read(g, index);
}

void WriteVariable(Game& g, std::string_view name, std::string_view value)
{
    size_t index = 0;
    const Variable* v = Lookup(name, index);
    if (!v) throw ScriptError("unknown variable: " + std::string(name));
    v->write(g, index, value);
}

std::optional<std::string> ReadProperty(const Game& g, std::string_view name)
{
    // The last dot splits owner and property, so a dotted owner name keeps its inner dots.
    const size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) return std::nullopt;
    const std::string_view owner = name.substr(0, dot);
    const std::string_view property = name.substr(dot + 1);
    // An owner that starts with "Timer" and has no '(' is always read as a timer number, as in
    // "Timer3"; a bare "Timer" fails as a number.
    if (owner.substr(0, 5) == "Timer" && owner.find('(') == std::string_view::npos) {
        const auto number = ParseWhole(owner.substr(5), 1, ui::TimerBank::kCount, "a timer 1..16");
        const ui::Timer& timer = g.timers[static_cast<int>(number)];
        if (property == "Enabled") return FormatBool(timer.Enabled());
        if (property == "Interval") return std::to_string(timer.Interval());
        if (property == "Tag") return FormatString(timer.tag);
        throw ScriptError("unknown timer property: " + std::string(property));
    }
    const ui::Control* control = g.form.Find(owner);
    if (!control) throw ScriptError("unknown control: " + std::string(owner));
    return PropertyOf(*control, property);
}

}  // namespace kr::script

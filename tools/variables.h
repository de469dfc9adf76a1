#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace kr {

class Game;

namespace script {

// A line the scenario language cannot carry out (unknown name, bad value): the runner exits 2.
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The whole text as a whole number from `low` to `high`; otherwise a ScriptError saying it should have been
// `what`. A number too large for any type is refused like any other out of range: nothing wraps.
int64_t ParseWhole(std::string_view text, int64_t low, int64_t high, const std::string& what);

std::string FormatBool(bool value);
std::string FormatString(const std::string& value);
std::string FormatNumber(double value);

// A game variable by its name, indexed as "Board(45)"; nothing when no such variable exists.
std::optional<std::string> ReadVariable(const Game& g, std::string_view name);
// Throws ScriptError for an unknown name, a value of the wrong shape, or a number no rule of the game could
// leave in that variable (one a procedure would index past a table with, or overflow on).
void WriteVariable(Game& g, std::string_view name, std::string_view value);

// "Control.Property" for a control by form name or role, or "TimerN.Property".
std::optional<std::string> ReadProperty(const Game& g, std::string_view name);

}  // namespace script
}  // namespace kr

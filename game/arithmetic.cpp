/*
 * Keeps the game's numbers in 16 bits. RoundHalfEven rounds ties to the even neighbour, and To16
 * and Round16 throw std::overflow_error naming the caller when a value is out of range. TagNumber
 * reads a number from text.
 */
#include "game/arithmetic.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace kr {

double RoundHalfEven(double x)
{
    const double floor = std::floor(x);
    const double diff = x - floor;
    if (diff < 0.5) return floor;
    if (diff > 0.5) return floor + 1.0;
    // For example, 2.5 gives 2, 3.5 gives 4 and -1.5 gives -2.
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

int16_t To16(long long value, const char* where)
{
    if (value < INT16_MIN || value > INT16_MAX)
        throw std::overflow_error(std::string(where) + ": 16-bit overflow (" + std::to_string(value) + ")");
    return static_cast<int16_t>(value);
}

int16_t Round16(double x, const char* where)
{
    const double rounded = RoundHalfEven(x);
    // The negated test also rejects NaN.
    if (!(rounded >= INT16_MIN && rounded <= INT16_MAX))
        throw std::overflow_error(std::string(where) + ": 16-bit overflow");
    return static_cast<int16_t>(rounded);
}

}  // namespace kr

namespace kr {

int16_t TagNumber(const std::string& tag)
{
    try {
        // The text "12.7" gives 12, because the cast truncates; a value past 16 bits still throws
        // from To16, since that exception is not caught here.
        return To16(static_cast<long long>(std::stod(tag)), "TagNumber");
    } catch (const std::invalid_argument&) {
        return 0;
    } catch (const std::out_of_range&) {
        return 0;
    }
}

}  // namespace kr

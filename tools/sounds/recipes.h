#pragma once
#include <array>
#include <vector>

namespace kr::sounds {

struct Recipe {
    const char* file;  // name inside dzwieki/
    std::vector<float> (*make)();
};

// The game's fourteen sound effects, in the order of its sound channels.
const std::array<Recipe, 14>& Recipes();

}  // namespace kr::sounds

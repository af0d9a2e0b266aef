#pragma once

#include <vector>

#include "engine/audio/recipe.h"

namespace pg {

inline constexpr int kSampleRate = 44100;

// Mono samples that peak at the recipe's level. The same recipe always gives the same samples.
std::vector<float> Synthesise(const Recipe& recipe);

}  // namespace pg

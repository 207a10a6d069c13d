#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/Oscillator.h"
#include "engine/audio/Recipe.h"

namespace Engine {

// The recipe's sound at SampleRate, left and right in turn. It touches no shared state, so any thread may call it.
// In music, whatever rings past the end is heard at the beginning, so the loop has no seam.
std::vector<std::int16_t> Synthesise(const Recipe& recipe);

}  // namespace Engine

#pragma once

#include <vector>

#include "engine/audio/Recipe.h"

namespace Engine {

// Nothing that we play reaches 16 kHz, and a lower rate keeps the music small.
inline constexpr int SampleRate = 32000;

// One note on one tone, release included, in mono. The same arguments give the same samples.
std::vector<float> RenderTone(const Tone& tone, float frequency, float noteLength, unsigned noiseSeed);

}  // namespace Engine

/*
 * Draws numbers from a 64-bit state that advances with each draw, so equal seeds and equal calls
 * give equal results.
 */
#include "engine/scene/Random.h"

namespace Engine {

// SplitMix64.
std::uint64_t RandomStream::Next() {
    std::uint64_t bits = m_State += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

int RandomStream::Range(int min, int max) {
    // In 64 bits, since the distance between two ints can overflow an int.
    const std::int64_t span = std::int64_t{max} - min;
    // An empty range draws nothing and leaves the stream where it was. A reversed one counts down:
    // Range(5, 2) gives 5, 4 or 3.
    return span == 0 ? min
                     : static_cast<int>(min + static_cast<std::int64_t>(Next() >> 1) % span * (span < 0 ? -1 : 1));
}

float RandomStream::Range(float min, float max) {
    // The top 24 bits over their largest value, so that 1 can be reached.
    const double fraction = static_cast<double>(Next() >> 40) / 0xffffff;
    return static_cast<float>(min + (static_cast<double>(max) - min) * fraction);
}

void Random::Seed(std::uint64_t seed) {
    s_Rules = RandomStream(seed);
    // The inverted seed starts the two streams from different states.
    s_Cosmetic = RandomStream(~seed);
}

}  // namespace Engine

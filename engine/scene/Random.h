#pragma once

#include <cstdint>

namespace Engine {

// A seeded stream of numbers that is the same on every platform, which the standard distributions are not.
class RandomStream {
public:
    explicit constexpr RandomStream(std::uint64_t seed) : m_State(seed) {}

    // From `min` up to but not including `max`; `min` when the two are equal.
    int Range(int min, int max);
    // Both ends included.
    float Range(float min, float max);
    float Value() { return Range(0.0f, 1.0f); }

private:
    std::uint64_t Next();

    std::uint64_t m_State;
};

// The stream that the rules draw from. What only changes the picture or the sound draws from Cosmetic(), so that
// art never changes the course of a run.
class Random {
public:
    static void Seed(std::uint64_t seed);

    static int Range(int min, int max) { return s_Rules.Range(min, max); }
    static float Range(float min, float max) { return s_Rules.Range(min, max); }
    static float Value() { return s_Rules.Value(); }

    static RandomStream& Cosmetic() { return s_Cosmetic; }

private:
    static inline RandomStream s_Rules{0};
    static inline RandomStream s_Cosmetic{0};
};

}  // namespace Engine

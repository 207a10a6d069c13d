#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/scene/Math.h"

// The room around a sound. Both effects take one mono sample at a time and give back left and right.
namespace Engine {

// A delay that dulls what passes through it, as air and walls do.
class DelayLine {
public:
    explicit DelayLine(float seconds);

    float Output() const { return m_Samples[m_Next]; }
    void Push(float input);

private:
    std::vector<float> m_Samples;
    std::size_t m_Next = 0;
    float m_Dulled = 0;
};

// Repeats that bounce from side to side.
class Echo {
public:
    Echo(float seconds, float feedback) : m_Left(seconds), m_Right(seconds), m_Feedback(feedback) {}
    Vector2 Next(float input);

private:
    DelayLine m_Left;
    DelayLine m_Right;
    float m_Feedback;
};

// Delay lines of unrelated lengths, each fed back into all of them.
class Reverb {
public:
    // It takes `seconds` to fall by 60 dB.
    explicit Reverb(float seconds);
    Vector2 Next(float input);

private:
    static constexpr std::array Delays{0.0233f, 0.0293f, 0.0371f, 0.0437f, 0.0533f, 0.0617f, 0.0731f, 0.0839f};

    std::vector<DelayLine> m_Lines;
    std::array<float, Delays.size()> m_Gains{};
};

}  // namespace Engine

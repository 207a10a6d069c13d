/*
 * Builds an echo and a reverberation out of circular delay lines, one sample per call. Both
 * effects read their lines before pushing, because Push overwrites the very sample that Output
 * returns. What was read goes back in at reduced strength, so the sound dies away.
 */
#include "engine/audio/Ambience.h"

#include <cmath>

#include "engine/audio/Oscillator.h"

namespace Engine {
namespace {

constexpr float Brightness = 0.6f;
// Keeps a dying tail out of the denormal numbers, which are very slow.
constexpr float Floor = 1e-15f;

// Mixes every value into every other and keeps their energy: a Hadamard transform.
template <std::size_t Size>
void Scatter(std::array<float, Size>& values) {
    // Each pass pairs the values whose indices differ in one bit: spans 1, 2 and 4 for a Size of
    // 8. Size must be a power of two, or i + span would run past the end.
    for (std::size_t span = 1; span < Size; span *= 2) {
        for (std::size_t i = 0; i < Size; ++i) {
            if (i & span) continue;
            const float other = values[i + span];
            values[i + span] = (values[i] - other) * std::sqrt(0.5f);
            values[i] = (values[i] + other) * std::sqrt(0.5f);
        }
    }
}

}  // namespace

DelayLine::DelayLine(float seconds) : m_Samples(Truncate<std::size_t>(seconds * SampleRate) + 1) {}

void DelayLine::Push(float input) {
    m_Dulled = Lerp(m_Dulled, input + Floor, Brightness);
    m_Samples[m_Next] = m_Dulled;
    if (++m_Next == m_Samples.size()) m_Next = 0;
}

Vector2 Echo::Next(float input) {
    const Vector2 output(m_Left.Output(), m_Right.Output());
    // Each line is fed from the other, and the input enters on the left only, so repeats
    // alternate.
    m_Left.Push(input + output.y * m_Feedback);
    m_Right.Push(output.x * m_Feedback);
    return {output.x + output.y * 0.4f, output.y + output.x * 0.4f};
}

Reverb::Reverb(float seconds) {
    for (std::size_t i = 0; i < Delays.size(); ++i) {
        m_Lines.emplace_back(Delays[i]);
        m_Gains[i] = std::pow(0.001f, Delays[i] / seconds);
    }
}

Vector2 Reverb::Next(float input) {
    std::array<float, Delays.size()> values;
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = m_Lines[i].Output() * m_Gains[i];
    Scatter(values);
    for (std::size_t i = 0; i < values.size(); ++i) m_Lines[i].Push(values[i] + input);
    return {values[1], values[2]};
}

}  // namespace Engine

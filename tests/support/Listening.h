#pragma once

#include <algorithm>
#include <cmath>
#include <span>

// Measures of rendered sound. Samples are left and right in turn.
namespace Testing {

inline float Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

inline double Rms(std::span<const float> samples) {
    double energy = 0;
    for (const float sample : samples) energy += sample * sample;
    return std::sqrt(energy / static_cast<double>(samples.size()));
}

// The sharpest bend in the wave, which is what a click is.
inline float SharpestBend(std::span<const float> samples) {
    float bend = 0;
    for (std::size_t i = 4; i < samples.size(); ++i) {
        bend = std::max(bend, std::abs(samples[i] - 2 * samples[i - 2] + samples[i - 4]));
    }
    return bend;
}

}  // namespace Testing

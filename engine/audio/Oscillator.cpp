/*
 * Renders one note: an oscillator makes the raw wave, an optional filter shapes it and an envelope
 * sets its level. Pitch, modulation depth and cutoff are held still for a block of samples, while
 * the level is ramped within it. The oscillator and the filter carry state from one sample to the
 * next, so samples have to be made in order.
 */
#include "engine/audio/Oscillator.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/scene/Math.h"

namespace Engine {
namespace {

constexpr float SampleLength = 1.0f / SampleRate;
// Below the half cycle that is the most a sampled signal can hold: 0.45 * 32000 = 14400 Hz.
constexpr float HighestStep = 0.45f;  // of a cycle per sample
// Sweeps and wobbles are slow, so they are worked out once for this many samples.
constexpr std::size_t BlockSize = 16;

float Sine(float cycles) {
    return std::sin(2 * Pi * cycles);
}

float Fraction(float cycles) {
    return cycles - std::floor(cycles);
}

float SmoothStep(float t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

// From 1 down to a twentieth in `decay` seconds. A decay of 0 never falls.
float Fall(float time, float decay) {
    return decay > 0 ? std::exp(-3 * time / decay) : 1;
}

float ValueAt(const Sweep& sweep, float time, float toneLength) {
    // Moves by equal ratios in equal times: from 100 to 400, the halfway value is 200. Both ends
    // must be above 0. A sweep without seconds of its own takes the whole tone, and after its end
    // the value holds.
    return sweep.from *
           std::pow(sweep.to / sweep.from, Clamp01(time / (sweep.seconds > 0 ? sweep.seconds : toneLength)));
}

float Envelope(const Tone& tone, float time, float held) {
    // Falls from 1 towards the sustain level once the attack is over. With a sustain of 0.5 it is
    // about 0.525 after `decay` seconds; with a decay of 0 it stays at 1, whatever the sustain.
    const float body = Lerp(tone.sustain, 1.0f, Fall(std::max(time - tone.attack, 0.0f), tone.decay));
    // The quarter cycle starts the tremolo at full level, where the dip is 0.
    const float dip = tone.tremolo.depth * (1 - Sine(time * tone.tremolo.rate + 0.25f)) / 2;
    // The last factor is 1 until `held`, then reaches 0 at held + release. Attack and release are
    // divisors and must be above 0.
    return SmoothStep(time / tone.attack) * body * (1 - dip) * SmoothStep(1 - (time - held) / tone.release);
}

// A sawtooth whose jump is rounded over two samples, which keeps its overtones from folding back as noise.
float Saw(float phase, float step) {
    // Corrects only the samples within one step of the jump. At phase 0 the plain value is -1 and
    // `after` adds 1, which gives 0, the middle of the jump.
    const float after = std::max(1 - phase / step, 0.0f);
    const float before = std::max(1 - (1 - phase) / step, 0.0f);
    return 2 * phase - 1 + after * after - before * before;
}

// A triangle with its corners rounded in the same way.
float Triangle(float phase, float step) {
    const auto rounding = [step](float distance) {
        const float near = std::max(1 - distance / step, 0.0f);
        return near * near * near * step * 4 / 3;
    };
    // The trough lies half a cycle from the peak, so its distance is 0.5 - fromPeak. With a step
    // of 0.03 the peak is lowered by 0.04, to 0.96.
    const float fromPeak = std::abs(phase - 0.5f);
    return 1 - 4 * fromPeak - rounding(fromPeak) + rounding(0.5f - fromPeak);
}

class Oscillator {
public:
    // The generator's first number is its seed times 48271, so small seeds would all begin close
    // to -1.
    Oscillator(const Tone& tone, unsigned noiseSeed) : m_Tone(tone), m_Noise(noiseSeed) { m_Noise.discard(2); }

    // `step` is in cycles per sample, and `depth` in radians of modulation.
    float Next(float step, float depth) {
        // The modulation shifts only the phase that is read. m_Phase advances evenly, so the pitch
        // does not drift.
        const float phase = depth > 0 ? Fraction(m_Phase + depth / (2 * Pi) * Sine(m_ModulatorPhase)) : m_Phase;
        m_Phase = Fraction(m_Phase + step);
        m_ModulatorPhase = Fraction(m_ModulatorPhase + step * m_Tone.fm.ratio);
        switch (m_Tone.wave) {
            case Tone::Wave::Sine: return Sine(phase);
            case Tone::Wave::Triangle: return Triangle(phase, step);
            case Tone::Wave::Saw: return Saw(phase, step);
            // Two saws half a cycle apart: at phase 0.25 it is -0.5 - 0.5 = -1, at 0.75 it is 0.5
            // + 0.5 = 1.
            case Tone::Wave::Square: return Saw(phase, step) - Saw(Fraction(phase + 0.5f), step);
            case Tone::Wave::Noise: break;
        }
        return static_cast<float>(m_Noise()) / static_cast<float>(std::minstd_rand::max()) * 2 - 1;
    }

private:
    const Tone& m_Tone;
    std::minstd_rand m_Noise;
    float m_Phase = 0;
    float m_ModulatorPhase = 0;
};

// A state-variable filter, integrated by the trapezoid rule so that it stays stable however fast it is swept.
class SweptFilter {
public:
    void Tune(float cutoff, float resonance) {
        // The limit keeps the tangent finite, as it has no bound towards half a cycle.
        m_Gain = std::tan(Pi * std::min(cutoff * SampleLength, HighestStep));
        m_Damping = 1 / resonance;
        m_Scale = 1 / (1 + m_Gain * (m_Gain + m_Damping));
    }

    float Next(float input, Tone::Pass pass) {
        const float band = (m_Band + m_Gain * (input - m_Low)) * m_Scale;
        const float low = m_Low + m_Gain * band;
        m_Band = 2 * band - m_Band;
        m_Low = 2 * low - m_Low;
        if (pass == Tone::Pass::Low) return low;
        // Damping the band brings its peak to 1 at any resonance. The high pass is what the other
        // two leave of the input.
        return pass == Tone::Pass::Band ? band * m_Damping : input - band * m_Damping - low;
    }

private:
    float m_Gain = 0;
    float m_Damping = 1;
    float m_Scale = 1;
    float m_Band = 0;
    float m_Low = 0;
};

}  // namespace

std::vector<float> RenderTone(const Tone& tone, float frequency, float noteLength, unsigned noiseSeed) {
    const float held = tone.HeldFor(noteLength);
    const float length = held + tone.release;
    std::vector<float> samples(Truncate<std::size_t>(length * SampleRate));
    Oscillator oscillator(tone, noiseSeed);
    SweptFilter filter;

    for (std::size_t first = 0; first < samples.size(); first += BlockSize) {
        const float time = static_cast<float>(first) * SampleLength;
        // Vibrato depth is in semitones: 12 would swing the pitch an octave each way.
        const float bend = std::exp2(tone.vibrato.depth * Sine(time * tone.vibrato.rate) / 12);
        const float step = std::min(frequency * ValueAt(tone.pitch, time, length) * bend * SampleLength, HighestStep);
        const float depth = tone.fm.depth * Fall(time, tone.fm.decay);
        if (tone.filter) filter.Tune(ValueAt(tone.filter->cutoff, time, length), tone.filter->resonance);

        float level = Envelope(tone, time, held);
        // Aims at the level with which the next block begins, so that no step is heard between
        // blocks.
        const float slope = (Envelope(tone, time + BlockSize * SampleLength, held) - level) / BlockSize;
        for (std::size_t i = first; i < std::min(first + BlockSize, samples.size()); ++i, level += slope) {
            const float raw = oscillator.Next(step, depth);
            samples[i] = (tone.filter ? filter.Next(raw, tone.filter->pass) : raw) * level;
        }
    }
    return samples;
}

}  // namespace Engine

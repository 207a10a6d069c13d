#include "engine/audio/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "engine/audio/Ambience.h"

namespace Engine {
namespace {

constexpr float HighestPeak = 0.7f;
constexpr double FadeOutSeconds = 0.02;
// Longer than any echo or reverberation that a loop would sensibly have.
constexpr double WarmUpSeconds = 8;

std::size_t ToFrames(double seconds) {
    return Truncate<std::size_t>(seconds * SampleRate + 0.5);
}

// The sound itself, and what is sent to the two effects.
struct Frame {
    Vector2 sound{0};
    float echo = 0;
    float reverb = 0;
};

using Mix = std::vector<Frame>;

void AddTone(const Track& track, const Tone& tone, unsigned noiseSeed, Mix& mix) {
    // Music plays the same few notes again and again, so each is rendered once.
    std::map<std::pair<float, float>, std::vector<const Note*>> alike;
    for (const Note& note : track.notes) alike[{note.frequency, tone.HeldFor(note.length)}].push_back(&note);

    const Vector2 sides(std::sqrt(1 - tone.pan), std::sqrt(1 + tone.pan));
    for (const auto& [kind, notes] : alike) {
        const std::vector<float> samples = RenderTone(tone, kind.first, kind.second, noiseSeed);
        for (const Note* note : notes) {
            const float gain = track.gain * tone.gain * note->strength;
            std::size_t at = ToFrames(note->start) % mix.size();
            for (const float sample : samples) {
                Frame& frame = mix[at];
                frame.sound += sides * (sample * gain);
                frame.echo += sample * gain * track.echo;
                frame.reverb += sample * gain * track.reverb;
                if (++at == mix.size()) at = 0;
            }
        }
    }
}

void AddAmbience(const Recipe& recipe, Mix& mix) {
    Echo echo(recipe.echoTime, recipe.echoFeedback);
    Reverb reverb(recipe.reverbTime);
    const auto next = [&](const Frame& frame) { return echo.Next(frame.echo) + reverb.Next(frame.reverb); };

    // A loop begins in the room that its own ending has left ringing.
    const std::size_t warmUp = recipe.loops ? std::min(ToFrames(WarmUpSeconds), mix.size()) : 0;
    for (std::size_t i = mix.size() - warmUp; i < mix.size(); ++i) next(mix[i]);
    for (Frame& frame : mix) frame.sound += next(frame);
}

void FadeOut(Mix& mix) {
    const std::size_t frames = std::min(ToFrames(FadeOutSeconds), mix.size());
    for (std::size_t i = 0; i < frames; ++i) {
        mix[mix.size() - 1 - i].sound *= static_cast<float>(i) / static_cast<float>(frames);
    }
}

// The RMS of the loudest tenth of a second, leaving out the deep bass, which the ear and a phone hardly notice.
float Loudness(const Mix& mix) {
    constexpr float BassShare = 2 * Pi * 150 / SampleRate;
    constexpr std::size_t Window = SampleRate / 10;
    std::vector<float> recent(Window);
    Vector2 bass(0);
    double energy = 0;
    double loudest = 0;
    for (std::size_t i = 0; i < mix.size(); ++i) {
        bass = Lerp(bass, mix[i].sound, BassShare);
        const float power = SqrLength(mix[i].sound - bass) / 2;
        energy += double{power} - std::exchange(recent[i % Window], power);
        loudest = std::max(loudest, energy);
    }
    return static_cast<float>(std::sqrt(loudest / Window));
}

// What brings the mix to its loudness, or as near as its peak allows.
float GainFor(const Mix& mix, float decibels) {
    float peak = 0;
    for (const Frame& frame : mix) peak = std::max({peak, std::abs(frame.sound.x), std::abs(frame.sound.y)});
    constexpr float Silence = 1e-6f;
    return peak > Silence ? std::min(std::pow(10.0f, decibels / 20) / Loudness(mix), HighestPeak / peak) : 0;
}

}  // namespace

std::vector<std::int16_t> Synthesise(const Recipe& recipe) {
    Mix mix(ToFrames(recipe.length));
    unsigned noiseSeed = 0;
    for (const Track& track : recipe.tracks) {
        for (const Tone& tone : track.tones) AddTone(track, tone, ++noiseSeed, mix);
    }
    AddAmbience(recipe, mix);
    if (!recipe.loops) FadeOut(mix);

    const float scale = GainFor(mix, recipe.loudness) * std::numeric_limits<std::int16_t>::max();
    std::vector<std::int16_t> samples;
    samples.reserve(mix.size() * 2);
    for (const Frame& frame : mix) {
        samples.push_back(Truncate<std::int16_t>(std::rint(frame.sound.x * scale)));
        samples.push_back(Truncate<std::int16_t>(std::rint(frame.sound.y * scale)));
    }
    return samples;
}

}  // namespace Engine

#pragma once

#include <optional>
#include <vector>

// What a sound is made of. docs/sound.md describes how it is written. Times are seconds.
namespace Engine {

class Data;

// A value that glides evenly in pitch, over `seconds` or else over the whole tone.
struct Sweep {
    float from = 1;
    float to = 1;
    float seconds = 0;
};

// A slow sine that bends the pitch (in semitones) or dips the volume (by a share).
struct Wobble {
    float rate = 0;
    float depth = 0;
};

// One oscillator with its envelope and filter.
struct Tone {
    enum class Wave { Sine, Triangle, Saw, Square, Noise };
    enum class Pass { Low, Band, High };

    struct Modulator {
        float ratio = 1;
        float depth = 0;
        float decay = 0;
    };

    struct Filter {
        Pass pass = Pass::Low;
        Sweep cutoff;
        float resonance = 0.7f;
    };

    Wave wave = Wave::Sine;
    Sweep pitch;  // multiplies the note's frequency
    float gain = 1;
    float pan = 0;
    float length = 0;  // 0 follows the note
    float attack = 0.004f;
    float decay = 0;
    float sustain = 0;
    float release = 0.03f;
    Modulator fm;
    Wobble vibrato;
    Wobble tremolo;
    std::optional<Filter> filter;

    float HeldFor(float noteLength) const { return length > 0 ? length : noteLength; }
};

struct Note {
    double start = 0;
    float length = 0;
    float frequency = 1;  // 1 for a hit, so that the tone's pitch is in hertz
    float strength = 1;
};

// An instrument and everything it plays.
struct Track {
    std::vector<Tone> tones;
    float gain = 1;
    float echo = 0;
    float reverb = 0;
    std::vector<Note> notes;
};

struct Recipe {
    // Reads an effect or a piece of music. A mistake throws a LoadError.
    static Recipe Read(const Data& data);

    std::vector<Track> tracks;
    float echoTime = 0.12f;
    float echoFeedback = 0.3f;
    float reverbTime = 0.5f;
    float loudness = -20;
    double length = 0;
    bool loops = false;
};

}  // namespace Engine

/*
 * Turns a recipe's data into tracks of tones and timed notes, and works out how long the clip
 * lasts. Recipe::Read takes the shared settings first, then reads music if there is an Arrangement
 * and an effect otherwise. Music lays its sections end to end, with recipe.length marking where
 * the next one starts; an effect lasts until its latest note has died away. Numbers are checked
 * against their range as they are read.
 */
#include "engine/audio/Recipe.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/Pattern.h"
#include "engine/scene/Description.h"

namespace Engine {
namespace {

constexpr double LongestClip = 180;
constexpr float LongestTime = 10;
constexpr float HighestFrequency = 15000;
constexpr int BeatsPerBar = 4;

float ReadNumber(const Data& data, float min, float max) {
    const auto value = static_cast<float>(data.Number());
    // The test is negated so that a NaN fails too.
    if (!(value >= min && value <= max)) data.Fail(fmt::format("expected a number from {} to {}", min, max));
    return value;
}

// Leaves `value` alone when the map has no such key.
void ReadOptional(const Data& map, std::string_view key, float& value, float min, float max) {
    if (const Data* data = map.Find(key)) value = ReadNumber(*data, min, max);
}

Sweep ReadSweep(const Data& data) {
    // Stays above 0 because a sweep divides by its start and moves by ratios.
    const auto readEnd = [](const Data& end) { return ReadNumber(end, 0.01f, HighestFrequency); };
    // One number gives equal ends, and so a sweep that stays still.
    if (data.IsScalar()) return {readEnd(data), readEnd(data)};

    const std::span<const Data> items = data.Items();
    if (items.size() != 2 && items.size() != 3) data.Fail("expected a number, [from, to] or [from, to, seconds]");
    // 0 seconds stands for the whole length of the tone.
    return {readEnd(items[0]), readEnd(items[1]), items.size() == 3 ? ReadNumber(items[2], 0.001f, LongestTime) : 0};
}

Wobble ReadWobble(const Data& data, float deepest) {
    data.AllowOnly({"Rate", "Depth"});
    return {ReadNumber(data.At("Rate"), 0, 200), ReadNumber(data.At("Depth"), 0, deepest)};
}

Tone::Modulator ReadModulator(const Data& data) {
    data.AllowOnly({"Ratio", "Depth", "Decay"});
    Tone::Modulator fm{ReadNumber(data.At("Ratio"), 0, 20), ReadNumber(data.At("Depth"), 0, 20)};
    ReadOptional(data, "Decay", fm.decay, 0, LongestTime);
    return fm;
}

Tone::Filter ReadFilter(const Data& data) {
    data.AllowOnly({"Pass", "Cutoff", "Resonance"});
    Tone::Filter filter{.cutoff = ReadSweep(data.At("Cutoff"))};
    if (const Data* pass = data.Find("Pass")) filter.pass = ReadValue<Tone::Pass>(*pass);
    ReadOptional(data, "Resonance", filter.resonance, 0.3f, 20);
    return filter;
}

Tone ReadTone(const Data& data) {
    data.AllowOnly({"Wave", "Pitch", "Gain", "Pan", "Length", "Attack", "Decay", "Sustain", "Release", "Fm", "Vibrato",
                    "Tremolo", "Filter"});
    Tone tone;
    if (const Data* wave = data.Find("Wave")) tone.wave = ReadValue<Tone::Wave>(*wave);
    // Multiplies the note's frequency: 2 puts a named note an octave up, while for a hit, whose
    // frequency is 1, the value is in hertz.
    if (const Data* pitch = data.Find("Pitch")) tone.pitch = ReadSweep(*pitch);
    ReadOptional(data, "Gain", tone.gain, 0, 10);
    ReadOptional(data, "Pan", tone.pan, -1, 1);
    ReadOptional(data, "Length", tone.length, 0.001f, LongestTime);
    // Shorter edges than these click.
    ReadOptional(data, "Attack", tone.attack, 0.001f, LongestTime);
    ReadOptional(data, "Release", tone.release, 0.005f, LongestTime);
    // A Decay of 0 means no fall at all, and then Sustain has no effect.
    ReadOptional(data, "Decay", tone.decay, 0, LongestTime);
    ReadOptional(data, "Sustain", tone.sustain, 0, 1);
    if (const Data* fm = data.Find("Fm")) tone.fm = ReadModulator(*fm);
    // Vibrato depth is in semitones. Tremolo depth is a share of the level, so above 1 it would
    // turn the level negative.
    if (const Data* vibrato = data.Find("Vibrato")) tone.vibrato = ReadWobble(*vibrato, 24);
    if (const Data* tremolo = data.Find("Tremolo")) tone.tremolo = ReadWobble(*tremolo, 1);
    if (const Data* filter = data.Find("Filter")) tone.filter = ReadFilter(*filter);
    return tone;
}

void ReadSends(const Data& data, Track& track) {
    // For an effect the map is the whole recipe, so its layers share these amounts; in music each
    // instrument has its own.
    ReadOptional(data, "Echo", track.echo, 0, 1);
    ReadOptional(data, "Reverb", track.reverb, 0, 1);
}

// Where a pattern is played.
struct Placement {
    // `start` is in seconds from the start of the clip and `barLength` in seconds per bar. `bars`
    // is the span to fill, and `chords` is null where digits have no chord to refer to.
    double start = 0;
    double barLength = 0;
    int bars = 0;
    const Pattern* chords = nullptr;
};

float FrequencyOf(const Pattern::Key& key, double bar, const Pattern* chords, const Data& where) {
    if (key.chordNote == 0) return key.frequency;
    // `bar` counts from the start of the placement, and EventAt repeats a chord pattern that is
    // shorter.
    const Pattern::Event* chord = chords ? chords->EventAt(bar) : nullptr;
    const auto index = static_cast<std::size_t>(key.chordNote - 1);
    // Over C4+E4+G4, the digit 2 gives E4 and 4 fails, as does any digit during a rest in the
    // chords. The subtraction above cannot wrap, since 0 has already returned.
    if (!chord || index >= chord->keys.size()) where.Fail(fmt::format("no chord has a note {} here", key.chordNote));
    return chord->keys[index].frequency;
}

// Repeats the pattern until it fills the placement.
void AddNotes(const Pattern& pattern, const Placement& place, const Data& where, Track& track) {
    // Two bars fill eight in four rounds, while three bars are refused. The divisor is not 0,
    // because Pattern::Read rejects text without notes.
    if (place.bars % pattern.bars != 0) {
        where.Fail(fmt::format("a pattern of {} bars does not fill {} evenly", pattern.bars, place.bars));
    }
    for (int first = 0; first < place.bars; first += pattern.bars) {
        for (const Pattern::Event& event : pattern.events) {
            const double bar = first + event.start;
            for (const Pattern::Key& key : event.keys) {
                // In a section that starts at 10 seconds with bars of 2 seconds, an event at 0.5
                // in the round that begins at bar 4 falls at 10 + 4.5 * 2 = 19 seconds.
                track.notes.push_back({place.start + bar * place.barLength,
                                       static_cast<float>(event.length * place.barLength),
                                       FrequencyOf(key, bar, place.chords, where), key.strength});
            }
        }
    }
}

// A layer of an effect is a tone that says when it sounds.
Track ReadLayer(const Data& data) {
    // ReadTone refuses keys that it does not know, so the layer's own are taken out first.
    Track track{.tones = {ReadTone(data.Without("Start").Without("Notes").Without("Step"))}};
    float start = 0;
    float step = 0.1f;
    ReadOptional(data, "Start", start, 0, LongestTime);
    ReadOptional(data, "Step", step, 0.005f, LongestTime);

    if (const Data* notes = data.Find("Notes")) {
        const Pattern pattern = Pattern::Read(*notes);
        // Step is the average length of a word, as bars are equally long however many words they
        // have. Eight words in two bars with a step of 0.1 give bars of 0.4 seconds, even when
        // split six and two. There are no chords here, so digits fail.
        AddNotes(pattern, {start, double{step} * pattern.words / pattern.bars, pattern.bars}, *notes, track);
    } else {
        track.notes.push_back({start, step});
    }
    return track;
}

// How long the echo and the reverberation stay audible after the last note.
double TailOf(const Track& track, const Recipe& recipe) {
    constexpr double Inaudible = 0.02;
    // Counts the repeats until the feedback has brought them down to Inaudible: 0.5 gives 1 + 5.6,
    // so about 6.6 echo times. The lower bound keeps the logarithm finite at a feedback of 0. A
    // feedback of 1 would divide by 0, and Recipe::Read allows at most 0.7.
    const double repeats = 1 + std::log(Inaudible) / std::log(std::max<double>(recipe.echoFeedback, Inaudible));
    // Both tails start from the same note, so the longer one counts.
    return std::max(track.echo > 0 ? recipe.echoTime * repeats : 0, track.reverb > 0 ? recipe.reverbTime * 0.5 : 0);
}

void ReadEffect(const Data& data, Recipe& recipe) {
    data.AllowOnly({"Loudness", "EchoTime", "EchoFeedback", "ReverbTime", "Echo", "Reverb", "Layers"});
    for (const Data& layer : data.At("Layers").Items()) {
        // The reference holds only until the next layer is added, when the vector may move its
        // tracks.
        Track& track = recipe.tracks.emplace_back(ReadLayer(layer));
        // Has to come before TailOf, which looks at the track's sends.
        ReadSends(data, track);
        const Tone& tone = track.tones.front();
        for (const Note& note : track.notes) {
            const double end = note.start + tone.HeldFor(note.length) + tone.release + TailOf(track, recipe);
            // An early note with a long release or tail can outlast later ones, so every note is
            // compared.
            recipe.length = std::max(recipe.length, end);
        }
    }
}

Track ReadInstrument(const Data& data) {
    data.AllowOnly({"Gain", "Echo", "Reverb", "Tones"});
    Track track;
    ReadOptional(data, "Gain", track.gain, 0, 10);
    ReadSends(data, track);
    for (const Data& tone : data.At("Tones").Items()) track.tones.push_back(ReadTone(tone));
    return track;
}

// The index of the map's entry of that name.
std::size_t IndexIn(const Data& map, std::string_view what, const std::string& name, const Data& where) {
    // Gathers the names in the order of the entries. ReadMusic fills its tracks and patterns in
    // that same order, so the index fits them too.
    std::vector<std::string_view> names;
    for (const Data& entry : map.Entries()) names.push_back(entry.Key());
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) where.FailUnknown(what, name, names);
    return static_cast<std::size_t>(found - names.begin());
}

void ReadMusic(const Data& data, Recipe& recipe) {
    data.AllowOnly(
        {"Loudness", "EchoTime", "EchoFeedback", "ReverbTime", "Tempo", "Instruments", "Patterns", "Arrangement"});
    // At a tempo of 120 a bar lasts 4 * 60 / 120 = 2 seconds.
    const double barLength = BeatsPerBar * 60.0 / ReadNumber(data.At("Tempo"), 30, 300);
    for (const Data& instrument : data.At("Instruments").Entries()) recipe.tracks.push_back(ReadInstrument(instrument));

    // Filled completely before `named` hands out pointers into it, since growing could move the
    // patterns.
    std::vector<Pattern> patterns;
    for (const Data& text : data.At("Patterns").Entries()) patterns.push_back(Pattern::Read(text));
    const auto named = [&](const Data& name) {
        return &patterns[IndexIn(data.At("Patterns"), "pattern", name.Text(), name)];
    };

    for (const Data& section : data.At("Arrangement").Items()) {
        // The length so far is where this section starts: after 8 bars of 2 seconds, the next one
        // begins at 16.
        Placement place{recipe.length, barLength, static_cast<int>(section.At("Bars").Integer(1, 64))};
        if (const Data* chords = section.Find("Chords")) place.chords = named(*chords);
        // What remains maps instruments to patterns, so an instrument called Bars or Chords could
        // not be given a part.
        const Data parts = section.Without("Bars").Without("Chords");
        for (const Data& part : parts.Entries()) {
            Track& track = recipe.tracks[IndexIn(data.At("Instruments"), "instrument", part.Key(), part)];
            AddNotes(*named(part), place, part, track);
        }
        // Added after all the parts, which start together. No tail is added, so music ends exactly
        // on a bar line.
        recipe.length += place.bars * barLength;
    }
}

}  // namespace

Recipe Recipe::Read(const Data& data) {
    Recipe recipe;
    // These come first because ReadEffect needs the echo and reverb times for the length of its
    // tails.
    ReadOptional(data, "Loudness", recipe.loudness, -60, -6);
    ReadOptional(data, "EchoTime", recipe.echoTime, 0.01f, 1);
    ReadOptional(data, "EchoFeedback", recipe.echoFeedback, 0, 0.7f);
    ReadOptional(data, "ReverbTime", recipe.reverbTime, 0.1f, 5);

    recipe.loops = data.Find("Arrangement") != nullptr;
    (recipe.loops ? ReadMusic : ReadEffect)(data, recipe);
    // Empty Layers or an empty Arrangement add no length, and are caught here.
    if (recipe.length <= 0 || recipe.length > LongestClip) {
        data.Fail(fmt::format("expected something to play, for at most {} seconds", LongestClip));
    }
    return recipe;
}

}  // namespace Engine

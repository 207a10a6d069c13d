/*
 * Reads bars of words into timed events, and finds the event that sounds at a given time. Time
 * moves on by one word's share of its bar, whether the word is a note, a hold or a rest; a hold
 * also lengthens the event before it. Malformed text is reported through Data::Fail.
 */
#include "engine/audio/Pattern.h"

#include <cmath>
#include <iterator>
#include <sstream>

#include "engine/scene/Data.h"

namespace Engine {
namespace {

constexpr float SoftHit = 0.45f;

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    // A separator at the very end adds no piece, but two in a row give an empty one: "a||b" is
    // three pieces and "a|" is one.
    for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
    return pieces;
}

std::vector<std::string> Words(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

float NoteFrequency(const std::string& name, const Data& where) {
    constexpr std::string_view Octave = "C.D.EF.G.A.B";
    const bool sharp = name.size() == 3 && name[1] == '#';
    const bool flat = name.size() == 3 && name[1] == 'b';
    if ((name.size() != 2 && !sharp && !flat) || name[0] < 'A' || name[0] > 'G' || name.back() < '0' ||
        name.back() > '8') {
        where.Fail("'" + name + "' is no note; expected the like of C4, F#3, Bb5, 1, x, o, - or .");
    }
    // A letter's place in Octave is its semitones above C. Bb5 is 11 - 1 + 12 = 22 above C4, so 13
    // above A4, which is 440 Hz: about 932 Hz.
    const int aboveC4 = static_cast<int>(Octave.find(name[0])) + sharp - flat + (name.back() - '4') * 12;
    return 440 * std::exp2(static_cast<float>(aboveC4 - 9) / 12);
}

Pattern::Key ReadKey(const std::string& name, const Data& where) {
    // The default frequency of 1 leaves a tone's own Pitch as it stands when RenderTone multiplies
    // the two.
    if (name == "x") return {};
    if (name == "o") return {.strength = SoftHit};
    if (name.size() == 1 && name[0] >= '1' && name[0] <= '9') return {.chordNote = name[0] - '0'};
    return {.frequency = NoteFrequency(name, where)};
}

}  // namespace

Pattern Pattern::Read(const Data& text) {
    Pattern pattern;
    // Lives across bars, so a hold may open a bar and carry on the last note of the one before.
    bool sounding = false;
    for (const std::string& bar : Split(text.Text(), '|')) {
        const std::vector<std::string> words = Words(bar);
        if (words.empty()) text.Fail("a bar is empty; a silent one is written '.'");

        const double step = 1.0 / static_cast<double>(words.size());
        double start = pattern.bars++;
        for (const std::string& word : words) {
            if (word == "-") {
                if (!sounding) text.Fail("'-' has nothing to hold");
                // Adds the step of the hold's own bar: in "C4 | - ." the note lasts 1 + 0.5 bars.
                pattern.events.back().length += step;
            } else if ((sounding = word != ".")) {
                Event& event = pattern.events.emplace_back(Event{start, step});
                for (const std::string& name : Split(word, '+')) event.keys.push_back(ReadKey(name, text));
            }
            start += step;
            ++pattern.words;
        }
    }
    if (pattern.events.empty()) text.Fail("expected some notes");
    return pattern;
}

const Pattern::Event* Pattern::EventAt(double time) const {
    // A hair later, so that rounding never finds the event that has just ended.
    time = std::fmod(time + 1e-6, bars);
    for (const Event& event : events) {
        // The end is left out, so where two events meet, the later one is found.
        if (time >= event.start && time < event.start + event.length) return &event;
    }
    return nullptr;
}

}  // namespace Engine

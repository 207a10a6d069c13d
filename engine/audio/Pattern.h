#pragma once

#include <vector>

namespace Engine {

class Data;

// A line of music as text. `|` ends a bar, and the words of a bar share it evenly:
//     C4  F#3  Bb5    a note              C4+E4+G4   notes together
//     1 to 9          a note of the chord that is sounding
//     x  o            a hit, a soft hit   -  .       the last word held, a rest
struct Pattern {
    struct Key {
        float frequency = 1;
        int chordNote = 0;  // counted from 1; 0 when the frequency is given
        float strength = 1;
    };

    // Times are bars.
    struct Event {
        double start = 0;
        double length = 0;
        std::vector<Key> keys;
    };

    static Pattern Read(const Data& text);

    // What sounds at that time, with the pattern repeating. Null in a rest.
    const Event* EventAt(double time) const;

    std::vector<Event> events;
    int bars = 0;
    int words = 0;
};

}  // namespace Engine

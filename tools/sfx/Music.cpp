// Two short looping tracks: a calm one for the menus and a lighter, bouncier
// one for play. Notes that ring past the loop's end are folded back onto its
// start, so the loop joins without a seam.
#include <cmath>

#include "tools/sfx/Clips.h"

namespace sfx {
namespace {

// A melody note: its start in beats from the beginning of the loop, its MIDI number and its length
// in beats.
struct Note {
    double beat;
    int midi;
    double beats;
};

// Adds everything past the loop's end to the start, then cuts the buffer to the exact loop length.
// In the menu track the last bell starts at 9.0 s and rings for 1.2 s, so 0.6 s of it passes the
// 9.6 s end and is heard at the start of the next round. A buffer shorter than the loop is filled
// up with silence.
void Fold(Buffer& b, double loopSeconds) {
    const size_t n = Samples(loopSeconds);
    for (size_t i = n; i < b.size(); ++i) {
        b[i % n] += b[i];
    }
    b.resize(n);
}

// Holds the chord at full level between a slow rise and a slow fall.
void Pad(Buffer& b, double at, double len, const std::vector<int>& chord, double gain) {
    for (int m : chord) {
        Add(b, at,
            {.hz = NoteHz(m),
             .seconds = len,
             .attack = 0.35,
             .decay = 0,
             .release = 0.5,
             .gain = gain,
             .wave = Wave::Triangle,
             .vibratoHz = 4.5,
             .vibratoDepth = 0.04});
    }
}

// Unlike the Bell for effects, this one takes a MIDI number. It rings 0.6 s past the written
// length, and that is the tail Fold has to wrap.
void Bell(Buffer& b, double at, int midi, double len, double gain) {
    Add(b, at,
        {.hz = NoteHz(midi),
         .seconds = len + 0.6,
         .attack = 0.005,
         .decay = len + 0.4,
         .gain = gain});
    Add(b, at,
        {.hz = NoteHz(midi) * 2.0,
         .seconds = 0.5,
         .attack = 0.003,
         .decay = 0.3,
         .gain = gain * 0.25});
}

// The decay is longer than the note, so about a hundredth of the level is left at its end; the
// release takes that to zero.
void Bass(Buffer& b, double at, int midi, double len, double gain) {
    Add(b, at,
        {.hz = NoteHz(midi),
         .seconds = len,
         .attack = 0.01,
         .decay = len * 1.5,
         .release = 0.05,
         .gain = gain,
         .wave = Wave::Triangle});
}

}  // namespace

Buffer MakeMenuMusic() {
    // 100 beats a minute: a beat is 0.6 s, a bar 2.4 s and the four-bar loop 9.6 s.
    const double beat = 60.0 / 100, bar = beat * 4;
    Buffer b;
    const std::vector<int> chords[4] = {{65, 69, 72}, {62, 65, 69}, {58, 62, 65}, {60, 64, 67}};
    const int roots[4] = {41, 38, 46, 48};
    for (int i = 0; i < 4; ++i) {
        // The extra 0.2 s lets each chord fade out under the rise of the next.
        Pad(b, i * bar, bar + 0.2, chords[i], 0.11);
        Bass(b, i * bar, roots[i], beat * 1.8, 0.4);
        // Seven semitones above the root is its fifth, played on the third beat.
        Bass(b, i * bar + beat * 2, roots[i] + 7, beat * 1.8, 0.3);
    }
    const Note melody[] = {{0, 72, 1},     {1, 69, 0.5}, {1.5, 72, 0.5}, {2, 77, 1.5},
                           {3.5, 76, 0.5}, {4, 74, 1},   {5, 72, 0.5},   {5.5, 69, 0.5},
                           {6, 74, 2},     {8, 70, 1},   {9, 74, 0.5},   {9.5, 77, 0.5},
                           {10, 79, 1},    {11, 77, 1},  {12, 76, 1.5},  {13.5, 72, 0.5},
                           {14, 74, 1},    {15, 67, 1}};
    for (const Note& n : melody) {
        Bell(b, n.beat * beat, n.midi, n.beats * beat, 0.32);
    }
    // Must run before Fold. The filter starts from silence, so filtering the folded loop would
    // make its first samples differ from what follows its last ones.
    LowPass(b, 5000);
    Fold(b, bar * 4);
    return b;
}

Buffer MakeGameplayMusic() {
    const double beat = 60.0 / 108, bar = beat * 4;
    Buffer b;
    const std::vector<int> chords[4] = {
        {60, 64, 67, 72}, {57, 60, 64, 69}, {53, 57, 60, 65}, {55, 59, 62, 67}};
    const int roots[4] = {36, 33, 41, 43};
    // Positions in the chord for the eight half-beat steps of a bar: up through its four notes,
    // then back and up again.
    const int order[8] = {0, 1, 2, 3, 2, 1, 2, 3};
    for (int i = 0; i < 4; ++i) {
        for (int k = 0; k < 8; ++k) {
            const double at = i * bar + k * beat / 2;
            Add(b, at,
                {.hz = NoteHz(chords[i][order[k]] + 12),
                 .seconds = 0.4,
                 .attack = 0.004,
                 .decay = 0.3,
                 .gain = 0.22,
                 .wave = Wave::Triangle});
            // A tick halfway between two arpeggio notes, louder on every second one. The seed runs
            // from 200 to 231, so no two ticks share their noise.
            AddNoise(b, at + beat / 4, 0.04, k % 2 ? 0.05 : 0.03, 9000, 9000, 0.002, 0.03,
                     200 + i * 8 + k);
        }
        for (int k = 0; k < 4; ++k) {
            Bass(b, i * bar + k * beat, roots[i] + (k == 2 ? 7 : 0), beat * 0.9, 0.42);
        }
        // A low drum on the first and third beats, made by a fast drop in pitch.
        for (int k : {0, 2}) {
            Add(b, i * bar + k * beat,
                {.hz = 110,
                 .hzEnd = 50,
                 .seconds = 0.18,
                 .attack = 0.002,
                 .decay = 0.15,
                 .gain = 0.45});
        }
    }
    const Note tune[] = {{0, 79, 1},   {1.5, 76, 0.5}, {2, 79, 1},  {6, 81, 1},  {7, 79, 1},
                         {8, 77, 1.5}, {10, 76, 1},    {12, 74, 1}, {13, 77, 1}, {14, 79, 2}};
    for (const Note& n : tune) {
        Bell(b, n.beat * beat, n.midi, n.beats * beat, 0.18);
    }
    Fold(b, bar * 4);
    return b;
}

}  // namespace sfx

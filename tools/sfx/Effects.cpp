// The game's sound effects, one small recipe each.
#include "tools/sfx/Clips.h"

#include <map>

namespace sfx {
namespace {

// Strikes three tones at the same moment: the note itself and two quieter, shorter ones near its
// second and third multiples. The upper two die first, so the sound grows duller as it rings. With
// hz 1000, len 0.4 and gain 0.6 they are 1000 Hz for 0.4 s, 2010 Hz for 0.24 s at gain 0.21, and
// 3030 Hz for 0.12 s at gain 0.09.
void Bell(Buffer& b, double at, double hz, double len, double gain) {
    Add(b, at, {.hz = hz, .seconds = len, .attack = 0.003, .decay = len, .gain = gain});
    // The factors 2.01 and 3.03 are slightly off whole multiples on purpose of timbre: exact
    // harmonics would fuse into one smooth tone and lose the metallic edge.
    Add(b, at,
        {.hz = hz * 2.01,
         .seconds = len * 0.6,
         .attack = 0.002,
         .decay = len * 0.5,
         .gain = gain * 0.35});
    Add(b, at,
        {.hz = hz * 3.03,
         .seconds = len * 0.3,
         .attack = 0.002,
         .decay = len * 0.25,
         .gain = gain * 0.15});
}

// The decay is shorter than the note, so the level is down to about a thousandth before the
// samples run out and the end makes no click. This holds while len is above 0.02 s, where 0.004 +
// 0.8 len still fits inside len.
void Pluck(Buffer& b, double at, double hz, double len, double gain) {
    Add(b, at,
        {.hz = hz,
         .seconds = len,
         .attack = 0.004,
         .decay = len * 0.8,
         .gain = gain,
         .wave = Wave::Triangle});
}

// A short knock whose pitch drops by a fifth of its frequency, such as 1000 Hz to 800 Hz, under an
// even shorter burst of noise for the strike.
void Woodblock(Buffer& b, double at, double hz, double gain) {
    Add(b, at,
        {.hz = hz,
         .hzEnd = hz * 0.8,
         .seconds = 0.06,
         .attack = 0.001,
         .decay = 0.05,
         .gain = gain});
    // The noise arguments are positional: start, length, gain, cutoff at the start, cutoff at the
    // end, attack, decay, seed. Swapping two of them still compiles.
    AddNoise(b, at, 0.02, gain * 0.3, 3000, 1500, 0.001, 0.015, 5);
}

using Recipe = Buffer (*)();

// The table is built on the first call and then shared. Each recipe is a lambda without captures,
// which lets it convert to a plain function pointer, and it starts from its own empty buffer. A
// key here must match its entry in kEffectKeys letter for letter, odd spellings included, or main
// stops with "no recipe".
const std::map<std::string, Recipe>& Recipes() {
    static const std::map<std::string, Recipe> recipes = {
        {"BtnDefault",
         [] {
             Buffer b;
             Add(b, 0, {.hz = 900, .hzEnd = 620, .seconds = 0.08, .attack = 0.002, .decay = 0.07});
             return b;
         }},
        {"BuyItems",
         [] {
             Buffer b;
             Bell(b, 0, NoteHz(84), 0.25, 0.7);
             // Starts while the first bell still rings; the two are summed. The step from note 84
             // to 88 is a major third, about 1047 Hz to 1319 Hz.
             Bell(b, 0.08, NoteHz(88), 0.4, 0.8);
             AddNoise(b, 0, 0.12, 0.2, 6000, 3000, 0.002, 0.1, 11);
             return b;
         }},
        {"Click",
         [] {
             Buffer b;
             Add(b, 0,
                 {.hz = 1600,
                  .hzEnd = 1200,
                  .seconds = 0.03,
                  .attack = 0.001,
                  .decay = 0.025,
                  .wave = Wave::Triangle});
             AddNoise(b, 0, 0.015, 0.3, 5000, 3000, 0.001, 0.01, 2);
             return b;
         }},
        {"ForestAbmient",
         [] {
             // Wind in the leaves and a few distant birds.
             Buffer b;
             // A decay of 0 means no fall after the attack, so both wind layers swell in and then
             // hold until the short release built into AddNoise. One cutoff rises while the other
             // falls, and different seeds keep the layers from being the same noise twice.
             AddNoise(b, 0, 1.9, 0.5, 500, 900, 0.5, 0, 21);
             AddNoise(b, 0.4, 1.5, 0.25, 1200, 600, 0.4, 0, 22);
             // Each pair is a start time in seconds and a base pitch in Hz.
             const double calls[4][2] = {{0.3, 2800}, {0.52, 3100}, {1.3, 2500}, {1.7, 3300}};
             for (auto& c : calls) {
                 Add(b, c[0],
                     {.hz = c[1],
                      .hzEnd = c[1] * 1.3,
                      .seconds = 0.09,
                      .attack = 0.01,
                      .decay = 0.08,
                      .gain = 0.25});
                 // Second half of the call, starting 0.02 s after the first half ends. For the
                 // 2800 Hz bird the pitch climbs to 3640 Hz, then falls from 3360 Hz back to 2800
                 // Hz. The last call ends at 1.7 + 0.11 + 0.07 = 1.88 s, just inside the wind, so
                 // the birds don't lengthen the clip.
                 Add(b, c[0] + 0.11,
                     {.hz = c[1] * 1.2,
                      .hzEnd = c[1],
                      .seconds = 0.07,
                      .attack = 0.01,
                      .decay = 0.06,
                      .gain = 0.2});
             }
             return b;
         }},
        {"Gift",
         [] {
             Buffer b;
             // A rising major chord, C E G C. Each bell lasts far longer than the 0.08 s step, so
             // the notes pile up into the full chord.
             const int notes[4] = {84, 88, 91, 96};
             for (int i = 0; i < 4; ++i) {
                 Bell(b, i * 0.08, NoteHz(notes[i]), 0.35, 0.6);
             }
             AddNoise(b, 0.2, 0.4, 0.08, 8000, 6000, 0.01, 0.35, 4);
             return b;
         }},
        {"HammerStoneHit",
         [] {
             Buffer b;
             // Three layers start together: a falling low thump for the weight, noise that darkens
             // for the stone, and a faint high ring for the hammer.
             Add(b, 0, {.hz = 140, .hzEnd = 60, .seconds = 0.25, .attack = 0.001, .decay = 0.2});
             AddNoise(b, 0, 0.12, 0.7, 2500, 600, 0.001, 0.1, 8);
             Add(b, 0,
                 {.hz = 1900,
                  .hzEnd = 1700,
                  .seconds = 0.06,
                  .attack = 0.001,
                  .decay = 0.05,
                  .gain = 0.25});
             return b;
         }},
        {"KeyboardTyping",
         [] {
             Buffer b;
             // Uneven gaps, because evenly spaced clicks would sound like a machine rather than
             // typing.
             const double at[6] = {0, 0.07, 0.16, 0.21, 0.3, 0.38};
             for (int i = 0; i < 6; ++i) {
                 // A different seed per key press, 30 to 35, so the six bursts are not copies of
                 // each other. The tone below also climbs by 90 Hz each time, from 1100 to 1550
                 // Hz.
                 AddNoise(b, at[i], 0.03, 0.6, 4000, 2000, 0.001, 0.02, 30 + i);
                 Add(b, at[i],
                     {.hz = 1100.0 + 90 * i,
                      .seconds = 0.02,
                      .attack = 0.001,
                      .decay = 0.015,
                      .gain = 0.3});
             }
             return b;
         }},
        {"LevelUp",
         [] {
             Buffer b;
             const int notes[5] = {72, 76, 79, 84, 88};
             for (int i = 0; i < 5; ++i) {
                 Pluck(b, i * 0.09, NoteHz(notes[i]), 0.3, 0.6);
             }
             // The chord lands at 0.45 s, which is 5 * 0.09, exactly where a sixth note of the run
             // would fall. Changing the run's step or length means moving this time too.
             for (int n : {72, 76, 79, 84}) {
                 Bell(b, 0.45, NoteHz(n), 0.6, 0.35);
             }
             return b;
         }},
        {"LockOpen",
         [] {
             Buffer b;
             // Both clicks use the same seed and pitches and so are identical; the low thump added
             // after the loop at 0.14 s is what makes the second one sound like the bolt landing.
             for (double at : {0.0, 0.14}) {
                 AddNoise(b, at, 0.05, 0.6, 5000, 2500, 0.001, 0.04, 12);
                 Add(b, at,
                     {.hz = 2400,
                      .hzEnd = 2100,
                      .seconds = 0.08,
                      .attack = 0.001,
                      .decay = 0.07,
                      .gain = 0.3});
             }
             Add(b, 0.14,
                 {.hz = 300,
                  .hzEnd = 200,
                  .seconds = 0.1,
                  .attack = 0.001,
                  .decay = 0.09,
                  .gain = 0.4});
             return b;
         }},
        {"LosingOnline",
         [] {
             Buffer b;
             // Four notes falling by a semitone each. The first three last exactly one step of
             // 0.26 s, so they follow without a gap; the last starts at 0.78 s, is held for 0.7 s
             // and alone gets vibrato.
             const int notes[4] = {67, 66, 65, 64};
             for (int i = 0; i < 4; ++i) {
                 const double len = i == 3 ? 0.7 : 0.26;
                 Add(b, i * 0.26,
                     {.hz = NoteHz(notes[i]),
                      .seconds = len,
                      .attack = 0.02,
                      .decay = 0,
                      .release = 0.08,
                      .gain = 0.5,
                      .wave = Wave::Saw,
                      .vibratoHz = i == 3 ? 5.0 : 0.0,
                      .vibratoDepth = i == 3 ? 0.3 : 0});
             }
             // Takes the buzz off the saw wave. It filters what is already in the buffer, so a
             // note added after it would stay bright.
             LowPass(b, 1400);
             return b;
         }},
        {"Match",
         [] {
             Buffer b;
             Bell(b, 0, NoteHz(76), 0.3, 0.7);
             Bell(b, 0.09, NoteHz(83), 0.45, 0.8);
             return b;
         }},
        {"MultiplayerOnline",
         [] {
             Buffer b;
             const int notes[4] = {67, 72, 76, 79};
             for (int i = 0; i < 4; ++i) {
                 // Each of the first three notes lasts 0.01 s longer than the step to the next, so
                 // the line has no silent gaps.
                 Add(b, i * 0.11,
                     {.hz = NoteHz(notes[i]),
                      .seconds = i == 3 ? 0.45 : 0.12,
                      .attack = 0.01,
                      .decay = 0,
                      .release = 0.05,
                      .gain = 0.5,
                      .wave = Wave::Square});
             }
             LowPass(b, 2500);
             return b;
         }},
        {"Win",
         [] {
             Buffer b;
             const int notes[6] = {72, 76, 79, 84, 79, 84};
             const double at[6] = {0, 0.12, 0.24, 0.36, 0.54, 0.66};
             for (int i = 0; i < 6; ++i) {
                 Pluck(b, at[i], NoteHz(notes[i]), i == 5 ? 0.6 : 0.2, 0.6);
             }
             // The closing chord starts together with the last plucked note, whose time is at[5];
             // the two 0.66 values must move together.
             for (int n : {72, 76, 79, 84}) {
                 Bell(b, 0.66, NoteHz(n), 0.7, 0.3);
             }
             return b;
         }},
        {"Xp",
         [] {
             Buffer b;
             Add(b, 0,
                 {.hz = 600,
                  .hzEnd = 1800,
                  .seconds = 0.25,
                  .attack = 0.01,
                  .decay = 0.25,
                  .gain = 0.6});
             // An octave above the first sweep. Both triple their frequency, so they stay close to
             // an octave apart while they rise.
             Add(b, 0.02,
                 {.hz = 1200,
                  .hzEnd = 3600,
                  .seconds = 0.2,
                  .attack = 0.01,
                  .decay = 0.2,
                  .gain = 0.2});
             return b;
         }},
        {"Bubble",
         [] {
             Buffer b;
             Add(b, 0, {.hz = 320, .hzEnd = 950, .seconds = 0.09, .attack = 0.003, .decay = 0.08});
             return b;
         }},
        {"RepetitiveWordFound",
         [] {
             Buffer b;
             // The same dull note twice, each sliding down a whole tone from 440 Hz to 392 Hz.
             for (double at : {0.0, 0.13}) {
                 Add(b, at,
                     {.hz = NoteHz(69),
                      .hzEnd = NoteHz(67),
                      .seconds = 0.11,
                      .attack = 0.005,
                      .decay = 0.1,
                      .gain = 0.6,
                      .wave = Wave::Triangle});
             }
             return b;
         }},
        {"ExtraWordFound",
         [] {
             Buffer b;
             const int notes[3] = {79, 83, 86};
             for (int i = 0; i < 3; ++i) {
                 Bell(b, i * 0.05, NoteHz(notes[i]), 0.3, 0.5);
             }
             // A quiet shimmer over the end of the three notes: i % 2 switches between notes 96
             // and 99, giving 96, 99, 96, 99, 96.
             for (int i = 0; i < 5; ++i) {
                 Bell(b, 0.18 + i * 0.045, NoteHz(96 + (i % 2) * 3), 0.12, 0.18);
             }
             return b;
         }},
        {"ExtraWordReadyToPrize",
         [] {
             Buffer b;
             // The last bell starts at 0.35 s, before the first one ends at 0.5 s, so all six
             // sound at once for a moment.
             const int notes[6] = {72, 76, 79, 83, 84, 88};
             for (int i = 0; i < 6; ++i) {
                 Bell(b, i * 0.07, NoteHz(notes[i]), 0.5, 0.45);
             }
             return b;
         }},
        {"RecieveMessage",
         [] {
             Buffer b;
             Bell(b, 0, NoteHz(84), 0.15, 0.6);
             Bell(b, 0.09, NoteHz(79), 0.25, 0.6);
             return b;
         }},
        {"SendMessage",
         [] {
             Buffer b;
             // The noise cutoff and the tone both sweep upwards, which gives the sense of
             // something leaving.
             AddNoise(b, 0, 0.22, 0.5, 600, 5000, 0.05, 0.2, 15);
             Add(b, 0,
                 {.hz = 500,
                  .hzEnd = 1100,
                  .seconds = 0.18,
                  .attack = 0.02,
                  .decay = 0.16,
                  .gain = 0.4});
             return b;
         }},
        {"BattleNetTick",
         [] {
             Buffer b;
             Woodblock(b, 0, 1000, 0.8);
             return b;
         }},
        {"opponentFound",
         [] {
             Buffer b;
             const int notes[3] = {76, 79, 84};
             for (int i = 0; i < 3; ++i) {
                 Bell(b, i * 0.1, NoteHz(notes[i]), i == 2 ? 0.4 : 0.15, 0.6);
             }
             return b;
         }},
        {"Error",
         [] {
             Buffer b;
             for (double at : {0.0, 0.15}) {
                 // The test on the start time picks the pitch: 210 Hz for the first buzz, 180 Hz
                 // for the second. Each lasts 0.13 s of a 0.15 s step, which leaves a short gap
                 // between them.
                 Add(b, at,
                     {.hz = at > 0 ? 180.0 : 210.0,
                      .seconds = 0.13,
                      .attack = 0.005,
                      .decay = 0,
                      .release = 0.03,
                      .gain = 0.5,
                      .wave = Wave::Square});
             }
             LowPass(b, 1200);
             return b;
         }},
    };
    return recipes;
}

}  // namespace

// Runs the recipe anew on every call and leaves out untouched when the key is unknown. Gains
// inside a recipe set the balance between its layers, not the final loudness, because main later
// scales each clip to a fixed peak.
bool MakeEffect(const std::string& key, Buffer& out) {
    const auto& recipes = Recipes();
    const auto it = recipes.find(key);
    if (it == recipes.end()) {
        return false;
    }
    out = it->second();
    return true;
}

}  // namespace sfx

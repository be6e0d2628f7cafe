// The squirrel's voice: a quick, high chatter. Spoken lines are "sung" from the
// transliterated line name: each vowel group becomes a syllable with its own
// formants, consonants give short noise or stop onsets, capitals start words.
// Lines whose length the mascot's animations wait for are fitted to that length.
// The few non-speech lines (sighs, giggles, humming, whistling) have recipes.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

#include "tools/sfx/Clips.h"

namespace sfx {
namespace {

struct Formants {
    double f1, f2;
};

// Works on the lower-case letter Parse stores. Parse turns 'y' into 'i', so of the letters IsVowel
// accepts only 'u' reaches the default. With the scaling, 'a' gives 1147.5 and 1890 Hz.
Formants VowelFormants(char v) {
    constexpr double k = 1.35;  // a small creature's short vocal tract
    switch (v) {
        case 'a':
            return {850 * k, 1400 * k};
        case 'e':
            return {550 * k, 1950 * k};
        case 'i':
            return {350 * k, 2400 * k};
        case 'o':
            return {550 * k, 950 * k};
        default:
            return {380 * k, 850 * k};
    }
}

bool IsVowel(char c) {
    return std::string("aeiouy").find(char(std::tolower(c))) != std::string::npos;
}

struct Syllable {
    std::string onset;  // consonants before the vowel
    char vowel;
    bool longVowel;
    bool wordStart;
};

// Walks the text once, gathering consonants until a vowel group closes the syllable. Consonants
// after a word's last vowel are never voiced: "Afarin" yields a, fa, ri and drops the final n. A
// text without vowels yields an empty list.
std::vector<Syllable> Parse(const std::string& text) {
    std::vector<Syllable> out;
    std::string onset;
    bool wordStart = true;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (std::isupper(static_cast<unsigned char>(c)) && i > 0) {
            wordStart = true;
            // Leftover consonants belong to the previous word; if kept, they would become this
            // word's onset.
            onset.clear();
        }
        const char lower = char(std::tolower(c));
        if (!IsVowel(c)) {
            onset += lower;
            continue;
        }
        // Takes the rest of the vowel group but stops at a capital, which has to start a new word.
        // Only the first letter gives the sound, and a second one makes it long: "Khei" becomes kh
        // and a long e.
        size_t j = i;
        while (j + 1 < text.size() && IsVowel(text[j + 1]) &&
               !std::isupper(static_cast<unsigned char>(text[j + 1]))) {
            ++j;
        }
        out.push_back({onset, lower == 'y' ? 'i' : lower, j > i, wordStart});
        onset.clear();
        wordStart = false;
        i = j;
    }
    return out;
}

// FNV-1a in 32 bits, relying on unsigned wrap-around. It depends on the text alone, so a line gets
// the same pitch and noise on every run.
uint32_t Hash(const std::string& s) {
    uint32_t h = 2166136261u;
    for (char c : s) {
        h = (h ^ uint8_t(c)) * 16777619u;
    }
    return h;
}

// Lengths in ms that the mascot's reactions wait for.
const std::map<std::string, int>& TimedLines() {
    // Keys are line names as MakeVoice leaves them, without their prefix. Speak aims for half of
    // the length and at most 1.9 s, so 4488 ms gives 1.9 s, not 2.244 s.
    static const std::map<std::string, int> lines = {
        {"KheiliKhasisi", 3744},
        {"QuorelJamKoniBehetCupNemidana", 2544},
        {"QuorelKharjNemikoniNa", 1872},
        {"AlafToNistima", 1829},
        {"BejobDigeBachamRooGaze", 2197},
        {"InkeKheiliSadas", 2273},
        {"AdamKhobeToZendegishAzYeChizaee", 4488},
        {"EeeZirePamDareAlafSabzMishe", 4488},
        {"Afarin", 1358},
        {"AbarikalaInShodJavab", 2978},
        {"KaretKheiliDoroste", 2325},
    };
    return lines;
}

bool IsQuestion(const std::string& t) {
    // Case-sensitive, and a match anywhere in the name counts, so "Chi" also catches "Chizaee".
    for (const char* q : {"Chi", "Ki", "What", "Wonde", "Midooni", "Nemikoni", "Nakon"}) {
        if (t.find(q) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Lays the syllables end to end along a running time t, each an optional consonant followed by a
// vowel, all mixed into one buffer. The hash of the text sets the base pitch (600 to 719 Hz) and
// the noise seeds.
Buffer Speak(const std::string& text) {
    const std::vector<Syllable> syl = Parse(text);
    const uint32_t seed = Hash(text);
    const double base = 600 + (seed % 120);
    int words = 0;
    for (const auto& s : syl) {
        words += s.wordStart ? 1 : 0;
    }
    const double gap = 0.045;
    double each = 0.075;
    const auto timed = TimedLines().find(text);
    if (timed != TimedLines().end()) {
        const double target = std::min(1.9, timed->second / 1000.0 * 0.5);
        // The pauses between words come off first, then the rest is shared out. AlafToNistima:
        // 1.829 s halved is 0.9145 s, less two gaps of 0.045 s, over six syllables gives about
        // 0.137 s each. A long vowel counts as one share here although it lasts 1.5, so it adds to
        // the total.
        each = std::clamp((target - gap * (words - 1)) / syl.size(), 0.075, 0.2);
    }
    const bool question = IsQuestion(text);
    Buffer b;
    double t = 0;
    for (size_t i = 0; i < syl.size(); ++i) {
        const Syllable& s = syl[i];
        if (s.wordStart && i > 0) {
            t += gap;
        }
        const double len = each * (s.longVowel ? 1.5 : 1.0);
        double vowelAt = t, vowelLen = len;
        if (!s.onset.empty()) {
            // The consonant next to the vowel picks the sound. Its 30% of the syllable is taken
            // from the vowel, so the syllable keeps its length.
            const char c = s.onset.back();
            const double cons = len * 0.3;
            if (std::string("sfhxzjc").find(c) != std::string::npos ||
                s.onset.find("sh") != std::string::npos ||
                s.onset.find("kh") != std::string::npos) {
                // The sh and kh tests also catch clusters with another letter after them, such as
                // "sht". An onset ending in h gets a lower cutoff, hence a duller hiss.
                AddNoise(b, t, cons, 0.22, c == 'h' ? 2500 : 6000, c == 'h' ? 2000 : 4000, 0.01, 0,
                         seed + i);
            } else if (std::string("bdgkptq").find(c) != std::string::npos) {
                // A stop is a burst from 60% to 90% of the consonant's slot; nothing is added
                // before it, which leaves room for the closure. At 0.075 s per syllable the slot
                // is 22.5 ms and the burst lasts 6.75 ms.
                AddNoise(b, t + cons * 0.6, cons * 0.3, 0.3, 3500, 2000, 0.001, cons * 0.25,
                         seed + i);
            } else {
                AddVowel(b, t, cons, base * 0.9, base * 0.9, 300, 1200, 0.7, 0, seed + i);
            }
            vowelAt += cons;
            vowelLen -= cons;
        }
        const Formants f = VowelFormants(s.vowel);
        // Word starts sit 8% higher, and a sine of the syllable index shifts the pitch by up to 5%
        // either way, which varies the melody without a random source.
        double pitch =
            base * (s.wordStart ? 1.08 : 1.0) * (1 + 0.05 * std::sin(i * 2.3 + seed % 7));
        double end = pitch * 0.94;
        // The last syllable carries the sentence melody: up 30% for a question, down 20%
        // otherwise, against a 6% fall elsewhere.
        if (i + 1 == syl.size()) {
            end = question ? pitch * 1.3 : pitch * 0.8;
        }
        // The offset of 100 keeps the vowels' noise seeds apart from the onsets' in lines of up to
        // 100 syllables.
        AddVowel(b, vowelAt, vowelLen, pitch, end, f.f1, f.f2, 1.0, 0.04, seed + 100 + i);
        t += len;
    }
    return b;
}

// Humming a short tune on "mm-oo".
Buffer Hum(const std::vector<int>& notes, double beat, double vowelF2) {
    Buffer b;
    double t = 0;
    for (size_t i = 0; i < notes.size(); ++i) {
        const double hz = NoteHz(notes[i]);
        AddVowel(b, t, beat * 0.95, hz, hz, 500, vowelF2, 1.0, 0.02, 40 + i);
        t += beat;
    }
    return b;
}

using Recipe = Buffer (*)();

// Recipes are found by exact name. The lambdas must stay captureless to convert to the Recipe
// function pointer.
const std::map<std::string, Recipe>& Specials() {
    static const std::map<std::string, Recipe> specials = {
        {"Haaa",
         [] {
             Buffer b;
             AddVowel(b, 0, 0.8, 640, 480, 1150, 1900, 1.0, 0.25, 1);
             return b;
         }},
        {"Happy",
         [] {
             Buffer b;
             // Five giggles 0.13 s apart, each 30 ms of noise and 80 ms of voice, which leaves 20
             // ms between them. The start pitch steps down from 900 to 740 Hz.
             for (int i = 0; i < 5; ++i) {
                 const double hz = 900 - i * 40;
                 AddNoise(b, i * 0.13, 0.03, 0.4, 3000, 2500, 0.002, 0, 60 + i);
                 AddVowel(b, i * 0.13 + 0.03, 0.08, hz, hz * 0.9, 470, 3200, 1.0, 0.05, 70 + i);
             }
             return b;
         }},
        {"Idle1_Singing",
         [] {
             return Hum({76, 79, 81, 79, 76, 74}, 0.22, 1100);
         }},
        {"Idle2_Singing",
         [] {
             return Hum({72, 74, 76, 79, 74, 72}, 0.22, 1300);
         }},
        {"Sad",
         [] {
             Buffer b;
             AddVowel(b, 0, 0.55, 700, 520, 520, 1200, 1.0, 0.08, 3);
             AddVowel(b, 0.6, 0.7, 560, 400, 480, 1100, 0.9, 0.1, 4);
             return b;
         }},
        {"Straining",
         [] {
             Buffer b;
             AddVowel(b, 0, 1.1, 330, 360, 400, 1300, 1.0, 0.2, 5);
             return b;
         }},
        {"Strain",
         [] {
             Buffer b;
             AddVowel(b, 0, 0.8, 320, 360, 400, 1300, 1.0, 0.2, 6);
             AddVowel(b, 0.95, 0.9, 340, 390, 420, 1300, 1.0, 0.25, 7);
             return b;
         }},
        {"WhatHappend",
         [] {
             Buffer b;
             AddNoise(b, 0, 0.06, 0.4, 2500, 2000, 0.005, 0, 8);
             AddVowel(b, 0.06, 0.3, 560, 820, 1100, 1800, 1.0, 0.05, 9);
             return b;
         }},
        {"Whistling",
         [] {
             Buffer b;
             const int notes[7] = {84, 88, 91, 88, 86, 84, 91};
             for (int i = 0; i < 7; ++i) {
                 Add(b, i * 0.2,
                     {.hz = NoteHz(notes[i]),
                      .seconds = 0.19,
                      .attack = 0.02,
                      .decay = 0,
                      .release = 0.04,
                      .gain = 0.5,
                      .vibratoHz = 6,
                      .vibratoDepth = 0.15});
             }
             AddNoise(b, 0, 1.4, 0.03, 6000, 6000, 0.05, 0, 10);
             return b;
         }},
        {"Wondeing",
         [] {
             Buffer b;
             AddVowel(b, 0, 0.7, 520, 700, 300, 1000, 1.0, 0.02, 11);
             return b;
         }},
        {"Farting",
         [] {
             // A soft, comic flutter: a low buzz with a wobbling pitch.
             Buffer b;
             Add(b, 0,
                 {.hz = 95,
                  .hzEnd = 70,
                  .seconds = 0.6,
                  .attack = 0.02,
                  .decay = 0,
                  .release = 0.1,
                  .gain = 0.6,
                  .wave = Wave::Square,
                  .vibratoHz = 18,
                  .vibratoDepth = 1.5});
             AddNoise(b, 0, 0.6, 0.2, 400, 200, 0.02, 0, 12);
             // Filters the whole buffer, so it must follow both the buzz and the noise.
             LowPass(b, 700);
             return b;
         }},
        {"HannAfterFart",
         [] {
             Buffer b;
             AddVowel(b, 0, 0.25, 700, 760, 1100, 1800, 1.0, 0.2, 13);
             // Picks up at the time and pitch where the first vowel ends (0.25 s, 760 Hz), so the
             // two join into one rise and fall.
             AddVowel(b, 0.25, 0.35, 760, 560, 350, 1500, 0.8, 0.1, 14);
             return b;
         }},
        {"Huuun",
         [] {
             Buffer b;
             AddNoise(b, 0, 0.06, 0.4, 2500, 2000, 0.005, 0, 15);
             AddVowel(b, 0.06, 0.6, 620, 540, 520, 1150, 1.0, 0.05, 16);
             return b;
         }},
        {"Hohohoooo",
         [] {
             Buffer b;
             for (int i = 0; i < 3; ++i) {
                 AddNoise(b, i * 0.2, 0.05, 0.4, 2500, 2000, 0.005, 0, 17 + i);
                 AddVowel(b, i * 0.2 + 0.05, i == 2 ? 0.5 : 0.12, 700 - i * 30, i == 2 ? 560 : 660,
                          740, 1280, 1.0, 0.05, 20 + i);
             }
             return b;
         }},
    };
    return specials;
}

}  // namespace

// Cuts the key after its first underscore only, so "Idle1_Singing" survives behind a prefix.
// Without an underscore, find returns npos, npos + 1 wraps to 0 and the whole key is used.
Buffer MakeVoice(const std::string& key) {
    const std::string text = key.substr(key.find('_') + 1);
    const auto it = Specials().find(text);
    return it != Specials().end() ? it->second() : Speak(text);
}

}  // namespace sfx

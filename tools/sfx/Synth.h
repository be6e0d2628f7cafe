#pragma once
// A small additive synthesiser: every clip is a float buffer at 22050 Hz built
// from tones and noise with envelopes, then scaled to a quiet peak and written
// as 16-bit mono WAV. Everything is deterministic (own noise source, no clock).
#include <cstdint>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace sfx {

inline constexpr int kRate = 22050;
inline constexpr double kPi = std::numbers::pi;

using Buffer = std::vector<float>;

int Samples(double seconds);
double NoteHz(int midi);

// Deterministic white noise in [-1, 1].
class Noise {
public:
    explicit Noise(uint32_t seed) : s_(seed * 747796405u + 2891336453u) {}
    double Next();

private:
    uint32_t s_;
};

enum class Wave { Sine, Triangle, Square, Saw };

// One tone: frequency glides from hz to hzEnd; the envelope rises over attack
// seconds and falls exponentially with the given decay (seconds to -60 dB);
// vibrato is depth in semitones at vibratoHz. Harmonics above the Nyquist
// limit are left out, so square and saw stay clean.
struct Tone {
    double hz = 440, hzEnd = 0;
    double seconds = 0.2;
    double attack = 0.005, decay = 0.2, release = 0.01;
    double gain = 1;
    Wave wave = Wave::Sine;
    double vibratoHz = 0, vibratoDepth = 0;
};

// Adds a tone into buf starting at the given time, growing buf as needed.
void Add(Buffer& buf, double at, const Tone& t);
// Adds filtered noise: a one-pole low-pass at cutoffHz (cutoffEnd for a sweep).
void AddNoise(Buffer& buf, double at, double seconds, double gain, double cutoffHz,
              double cutoffEnd, double attack, double decay, uint32_t seed);
// A voice-like tone whose harmonics are shaped by two formants (F1, F2).
void AddVowel(Buffer& buf, double at, double seconds, double hz, double hzEnd, double f1, double f2,
              double gain, double breath, uint32_t seed);

void LowPass(Buffer& buf, double cutoffHz);
// Scales the clip so that its loudest sample is `peak`.
void Normalise(Buffer& buf, double peak);
// For one-shots: drops the inaudible tail (below about -60 dB of full scale)
// and fades the last few milliseconds so the clip ends without a click.
void TrimTail(Buffer& buf);

std::string WavBytes(const Buffer& buf);

}  // namespace sfx

/*
 * Builds sounds as mono float samples and packs them into WAV files. Add, AddNoise and AddVowel
 * lengthen the buffer where needed and sum their sound into it, so sounds may overlap freely.
 * LowPass, Normalise and TrimTail then change the whole buffer in place and belong after the last
 * sound. Noise depends on nothing but the seed passed in, so the same calls give the same samples.
 */
#include "tools/sfx/Synth.h"

#include <algorithm>
#include <cmath>

namespace sfx {

// Rounds to the nearest sample. Start times must not be negative, since the result is used as a
// buffer index.
int Samples(double seconds) {
    return static_cast<int>(std::lround(seconds * kRate));
}

// Note 69 is 440 Hz and each 12 steps double it: 81 gives 880 Hz, 57 gives 220 Hz.
double NoteHz(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

double Noise::Next() {
    // A linear congruential step. The lowest bits of such a generator repeat quickly, so the next
    // line drops eight of them and maps 0 to 65535 onto -1 to 1.
    s_ = s_ * 1664525u + 1013904223u;
    return ((s_ >> 8) & 0xFFFF) / 32767.5 - 1.0;
}

namespace {

void Grow(Buffer& buf, size_t n) {
    if (buf.size() < n) {
        buf.resize(n, 0.0f);
    }
}

// The level at time t: a linear rise, an exponential fall, and a linear release over the last
// seconds, multiplied together. A zero attack, decay or release switches that part off.
double Envelope(double t, double len, double attack, double decay, double release) {
    double e = attack > 0 && t < attack ? t / attack : 1.0;
    if (decay > 0) {
        // e^-6.9 is about 0.001, so decay is the time after the attack in which the level falls to
        // a thousandth.
        e *= std::exp(-6.9 * std::max(0.0, t - attack) / decay);
    }
    if (release > 0 && t > len - release) {
        e *= std::max(0.0, (len - t) / release);
    }
    return e;
}

double Partial(Wave w, int k) {
    switch (w) {
        case Wave::Sine:
            return k == 1 ? 1 : 0;
        case Wave::Triangle:
            // Odd harmonics with alternating signs: 1, -1/9, 1/25.
            return k % 2 ? ((k / 2) % 2 ? -1.0 : 1.0) / (k * k) : 0;
        case Wave::Square:
            return k % 2 ? 1.0 / k : 0;
        case Wave::Saw:
            return 1.0 / k;
    }
    return 0;
}

}  // namespace

void Add(Buffer& buf, double at, const Tone& t) {
    const int start = Samples(at), n = Samples(t.seconds);
    Grow(buf, start + n);
    const double hzEnd = t.hzEnd > 0 ? t.hzEnd : t.hz;
    const int maxK = t.wave == Wave::Sine ? 1 : 24;
    double phase = 0;
    for (int i = 0; i < n; ++i) {
        const double time = double(i) / kRate, u = double(i) / std::max(1, n - 1);
        // Glides by equal ratios, as the ear hears pitch: from 1600 to 400 Hz the midpoint is 800
        // Hz, not 1000. Both ends must be above zero.
        double hz = t.hz * std::pow(hzEnd / t.hz, u);
        if (t.vibratoDepth > 0) {
            hz *= std::pow(2.0, t.vibratoDepth / 12 * std::sin(2 * kPi * t.vibratoHz * time));
        }
        // The phase is summed step by step; computing it from time and the current pitch would
        // make the wave jump during glides and vibrato.
        phase += 2 * kPi * hz / kRate;
        double v = 0;
        // Harmonics stop below half the sample rate, above which they would fold back as false
        // tones.
        for (int k = 1; k <= maxK && hz * k < kRate / 2.2; ++k) {
            const double a = Partial(t.wave, k);
            if (a != 0) {
                v += a * std::sin(phase * k);
            }
        }
        buf[start + i] +=
            float(v * t.gain * Envelope(time, t.seconds, t.attack, t.decay, t.release));
    }
}

void AddNoise(Buffer& buf, double at, double seconds, double gain, double cutoffHz,
              double cutoffEnd, double attack, double decay, uint32_t seed) {
    const int start = Samples(at), n = Samples(seconds);
    Grow(buf, start + n);
    Noise noise(seed);
    double y = 0;
    for (int i = 0; i < n; ++i) {
        const double u = double(i) / std::max(1, n - 1), time = double(i) / kRate;
        const double cut = cutoffHz * std::pow(cutoffEnd / cutoffHz, u);
        // Turns the cutoff into the weight of a one-pole low-pass filter, renewed per sample
        // because the cutoff glides.
        const double a = 1 - std::exp(-2 * kPi * cut / kRate);
        y += a * (noise.Next() - y);
        // The fixed 10 ms release prevents a click when the decay is 0.
        buf[start + i] += float(y * gain * Envelope(time, seconds, attack, decay, 0.01));
    }
}

// Sums the harmonics of a gliding, slightly wavering pitch, loudest near f1 and f2, and adds
// filtered noise scaled by breath. The pitch must stay above zero, or the harmonic loop would
// never reach its 6000 Hz limit.
void AddVowel(Buffer& buf, double at, double seconds, double hz, double hzEnd, double f1, double f2,
              double gain, double breath, uint32_t seed) {
    const int start = Samples(at), n = Samples(seconds);
    Grow(buf, start + n);
    Noise noise(seed);
    double phase = 0, b = 0;
    for (int i = 0; i < n; ++i) {
        const double u = double(i) / std::max(1, n - 1), time = double(i) / kRate;
        const double f0 = hz * std::pow(hzEnd / hz, u) * (1 + 0.012 * std::sin(2 * kPi * 6 * time));
        phase += 2 * kPi * f0 / kRate;
        double v = 0;
        for (int k = 1; f0 * k < 6000; ++k) {
            const double f = f0 * k;
            const double shape = std::exp(-std::pow((f - f1) / (f1 * 0.45), 2)) +
                                 0.7 * std::exp(-std::pow((f - f2) / (f2 * 0.3), 2)) + 0.05 / k;
            v += shape * std::sin(phase * k);
        }
        b += 0.3 * (noise.Next() - b);
        const double env = std::min({1.0, time / 0.02, (seconds - time) / 0.03});
        buf[start + i] += float((v * 0.35 + b * breath) * gain * std::max(0.0, env));
    }
}

void LowPass(Buffer& buf, double cutoffHz) {
    const double a = 1 - std::exp(-2 * kPi * cutoffHz / kRate);
    double y = 0;
    for (float& s : buf) {
        y += a * (s - y);
        s = float(y);
    }
}

// Scales the loudest sample to peak, up or down. A silent buffer is left as it is, which avoids
// dividing by zero.
void Normalise(Buffer& buf, double peak) {
    double top = 0;
    for (float s : buf) {
        top = std::max(top, double(std::fabs(s)));
    }
    if (top > 0) {
        for (float& s : buf) {
            s = float(s * peak / top);
        }
    }
}

void TrimTail(Buffer& buf) {
    size_t end = buf.size();
    while (end > 0 && std::fabs(buf[end - 1]) < 0.001) {
        --end;
    }
    buf.resize(end);
    // Cutting at the threshold can leave a small step, so the last 4 ms fade to exactly zero. An
    // all-silent buffer is empty by now and skips the loop.
    const size_t fade = std::min<size_t>(buf.size(), Samples(0.004));
    for (size_t i = 0; i < fade; ++i) {
        buf[buf.size() - 1 - i] *= float(double(i) / fade);
    }
}

std::string WavBytes(const Buffer& buf) {
    std::string out;
    auto u32 = [&out](uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            out += char((v >> (8 * i)) & 0xFF);
        }
    };
    auto u16 = [&out](uint16_t v) {
        out += char(v & 0xFF);
        out += char(v >> 8);
    };
    // Two bytes per sample. The size field after "RIFF" leaves out the first 8 bytes of the
    // 44-byte header, hence 36 + data.
    const uint32_t data = uint32_t(buf.size() * 2);
    out += "RIFF";
    u32(36 + data);
    out += "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    out += "data";
    u32(data);
    for (float s : buf) {
        // Clamping makes samples beyond full scale flatten out instead of wrapping to the opposite
        // sign.
        const long v = std::lround(std::clamp(double(s), -1.0, 1.0) * 32767);
        u16(uint16_t(int16_t(v)));
    }
    return out;
}

}  // namespace sfx

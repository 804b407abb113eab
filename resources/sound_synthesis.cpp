// The embedded sound: a harp-like arpeggio over the chords C - Am - F - G - C, each chord an
// equal fifth of the length, with sixteen notes up and down its tones and a quiet pad on its
// bass note underneath.
//
// Every note is a sine with two faster-fading overtones, a short attack so that it starts
// without a click, and an exponential decay that lets it ring under the next notes; its tail
// is tapered to zero. Higher tones sit further right. The whole is faded in and out and then
// scaled so that its loudest sample is half of full scale: nothing clips.

#include "resources/sound_synthesis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace {

struct Chord {
    int bass;                 // note number of the pad
    std::array<int, 5> tones; // note numbers of the arpeggio, low to high
};

constexpr std::array<Chord, 5> progression{{
    {48, {60, 64, 67, 71, 72}}, // C major seventh
    {45, {57, 60, 64, 67, 69}}, // A minor seventh
    {41, {53, 57, 60, 64, 65}}, // F major seventh
    {43, {55, 59, 62, 65, 67}}, // G seventh
    {48, {60, 64, 67, 72, 76}}, // C major
}};

// Indices into a chord's tones: up, then back down.
constexpr std::array<int, 8> arpeggioPattern{0, 1, 2, 3, 4, 3, 2, 1};
constexpr int notesPerChord = 16;

constexpr double noteAttack = 0.008;
constexpr double noteDecay = 0.55;
constexpr double noteRing = 2.0;
constexpr double noteTaper = 0.25;
constexpr double noteLevel = 0.35;

constexpr double padSwell = 0.6;
constexpr double padLevel = 0.12;

constexpr double fadeIn = 0.02;
constexpr double fadeOut = 3.0;
constexpr double peakLevel = 0.5;

constexpr double twoPi = 2.0 * std::numbers::pi;

double frequencyOf(int note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

// Rises smoothly from 0 at u = 0 to 1 at u = 1.
double smoothRamp(double u) {
    const double v = std::clamp(u, 0.0, 1.0);
    return v * v * (3.0 - 2.0 * v);
}

double noteSample(double frequency, double t) {
    const double envelope = std::min(1.0, t / noteAttack) * std::exp(-t / noteDecay) *
                            smoothRamp((noteRing - t) / noteTaper);
    const double phase = twoPi * frequency * t;
    return envelope * (std::sin(phase) + 0.3 * std::exp(-t / 0.25) * std::sin(2.0 * phase) +
                       0.1 * std::exp(-t / 0.15) * std::sin(3.0 * phase));
}

double padSample(double frequency, double t, double length) {
    const double envelope = smoothRamp(t / padSwell) * smoothRamp((length - t) / padSwell);
    const double phase = twoPi * frequency * t;
    return envelope * (std::sin(phase) + 0.4 * std::sin(2.0 * phase));
}

// The gain of one channel for a pan position from -1 (left) to 1 (right), at constant power.
double channelGain(double pan, int channel, int channels) {
    if (channels == 1) {
        return std::numbers::sqrt2 / 2.0;
    }
    const double angle = (pan + 1.0) * std::numbers::pi / 4.0;
    return channel % 2 == 0 ? std::cos(angle) : std::sin(angle);
}

// Samples in double precision, interleaved, before they are scaled to 16 bits.
struct Mix {
    int channels = 0;
    double rate = 0.0;
    std::size_t frames = 0;
    std::vector<double> samples;
};

Mix silentMix(const WaveFormat& format, std::size_t frames) {
    return {format.channels, static_cast<double>(format.sampleRate), frames,
            std::vector<double>(frames * format.channels, 0.0)};
}

// Adds sound(t) from start for length seconds, at the pan position.
template <typename Sound>
void addSound(Mix& mix, double start, double length, double pan, Sound sound) {
    const auto first = static_cast<std::size_t>(std::max(0.0, std::ceil(start * mix.rate)));
    const auto end =
        std::min(mix.frames, static_cast<std::size_t>(std::ceil((start + length) * mix.rate)));
    for (std::size_t frame = first; frame < end; ++frame) {
        const double value = sound(static_cast<double>(frame) / mix.rate - start);
        for (int c = 0; c < mix.channels; ++c) {
            mix.samples[frame * mix.channels + c] += value * channelGain(pan, c, mix.channels);
        }
    }
}

void fadeEnds(Mix& mix, double seconds) {
    for (std::size_t frame = 0; frame < mix.frames; ++frame) {
        const double t = static_cast<double>(frame) / mix.rate;
        const double gain = smoothRamp(t / fadeIn) * smoothRamp((seconds - t) / fadeOut);
        for (int c = 0; c < mix.channels; ++c) {
            mix.samples[frame * mix.channels + c] *= gain;
        }
    }
}

std::vector<std::int16_t> toPcm(const Mix& mix) {
    double peak = 0.0;
    for (double value : mix.samples) {
        peak = std::max(peak, std::abs(value));
    }
    const double scale = peak > 0.0 ? peakLevel * 32767.0 / peak : 0.0;
    std::vector<std::int16_t> pcm;
    pcm.reserve(mix.samples.size());
    for (double value : mix.samples) {
        pcm.push_back(static_cast<std::int16_t>(std::lround(value * scale)));
    }
    return pcm;
}

} // namespace

std::vector<std::int16_t> synthesiseArpeggio(const WaveFormat& format, double seconds) {
    if (format.channels == 0 || format.sampleRate == 0 || !(seconds > 0.0)) {
        return {};
    }
    const auto frames = static_cast<std::size_t>(std::llround(seconds * format.sampleRate));
    Mix mix = silentMix(format, frames);
    const double chordLength = seconds / progression.size();
    const double noteStep = chordLength / notesPerChord;
    for (std::size_t c = 0; c < progression.size(); ++c) {
        const Chord& chord = progression[c];
        const double chordStart = static_cast<double>(c) * chordLength;
        const double bass = frequencyOf(chord.bass);
        addSound(mix, chordStart, chordLength + padSwell, 0.0,
                 [&](double t) { return padLevel * padSample(bass, t, chordLength + padSwell); });
        for (int n = 0; n < notesPerChord; ++n) {
            const int tone = arpeggioPattern[n % arpeggioPattern.size()];
            const double frequency = frequencyOf(chord.tones[tone]);
            const double pan = -0.5 + 0.25 * tone;
            addSound(mix, chordStart + n * noteStep, noteRing, pan,
                     [&](double t) { return noteLevel * noteSample(frequency, t); });
        }
    }
    fadeEnds(mix, seconds);
    return toPcm(mix);
}

#pragma once

#include <cstdint>
#include <vector>

// A PCM stream of 16-bit signed samples, interleaved channel by channel.
struct WaveFormat {
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
};

constexpr std::uint16_t waveBitsPerSample = 16;
constexpr std::uint32_t waveHeaderBytes = 44;

constexpr WaveFormat embeddedSoundFormat{2, 44100};
constexpr double embeddedSoundSeconds = 20.0;

// The RIFF header, the "fmt " chunk and the "data" chunk header for dataBytes of samples.
std::vector<std::uint8_t> waveHeader(const WaveFormat& format, std::uint32_t dataBytes);

// A whole WAVE file: the header followed by the samples.
std::vector<std::uint8_t> waveFile(const WaveFormat& format,
                                   const std::vector<std::int16_t>& samples);

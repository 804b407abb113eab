/*
 * Builds a WAVE image in memory. waveFile turns the sample count into a byte count, has waveHeader
 * write the 44 bytes in front, and appends the samples to that same vector.
 */
#include "resources/wave_file.h"

#include "resources/little_endian.h"

namespace {

constexpr std::uint32_t formatChunkBytes = 16;
constexpr std::uint16_t pcmFormatTag = 1;

} // namespace

std::vector<std::uint8_t> waveHeader(const WaveFormat& format, std::uint32_t dataBytes) {
    // Bytes for one sample of every channel: 2 * (16 / 8) = 4 for stereo, which at 44100 Hz makes
    // 176400 bytes a second.
    const std::uint16_t blockAlign =
        static_cast<std::uint16_t>(format.channels * (waveBitsPerSample / 8));
    std::vector<std::uint8_t> bytes;
    bytes.reserve(waveHeaderBytes);
    appendTag(bytes, "RIFF");
    // The RIFF size leaves out its own tag and size field, 8 bytes: 100 data bytes give 136.
    appendU32(bytes, waveHeaderBytes - 8 + dataBytes);
    appendTag(bytes, "WAVE");
    appendTag(bytes, "fmt ");
    appendU32(bytes, formatChunkBytes);
    appendU16(bytes, pcmFormatTag);
    appendU16(bytes, format.channels);
    appendU32(bytes, format.sampleRate);
    appendU32(bytes, format.sampleRate * blockAlign);
    appendU16(bytes, blockAlign);
    appendU16(bytes, waveBitsPerSample);
    appendTag(bytes, "data");
    appendU32(bytes, dataBytes);
    return bytes;
}

std::vector<std::uint8_t> waveFile(const WaveFormat& format,
                                   const std::vector<std::int16_t>& samples) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * sizeof(std::int16_t));
    std::vector<std::uint8_t> bytes = waveHeader(format, dataBytes);
    bytes.reserve(bytes.size() + dataBytes);
    for (std::int16_t sample : samples) {
        appendU16(bytes, static_cast<std::uint16_t>(sample));
    }
    return bytes;
}

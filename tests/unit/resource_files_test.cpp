/*
 * Checks the bytes of generated WAV and ICO files and the content of the sound and icon images put
 * into them. Small hand-made inputs pin down the exact layout, while the full-size sound and icon
 * are tested by properties such as loudness, zero crossings and opacity. The byte readers at the
 * top decode fields independently of the writers, so a wrong offset or byte order shows up as a
 * wrong number. Expected sizes and offsets are computed here from the format's rules.
 */
#include "resources/icon_drawing.h"
#include "resources/icon_file.h"
#include "resources/sound_synthesis.h"
#include "resources/wave_file.h"
#include "tests/unit/support/records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Reads little-endian: bytes 34 12 give 0x1234. The checked at() throws on a short buffer instead
// of reading past it.
std::uint32_t u16At(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return bytes.at(at) | bytes.at(at + 1) << 8;
}

// The low half comes first. u16At returns an unsigned 32-bit value, so shifting the high half by
// 16 can't overflow a signed int.
std::uint32_t u32At(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return u16At(bytes, at) | u16At(bytes, at + 2) << 16;
}

// Iterator arithmetic isn't range checked, so four bytes must exist from the given position; the
// header test asserts the size before it calls this.
std::string tagAt(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                       bytes.begin() + static_cast<std::ptrdiff_t>(at + 4));
}

class WaveFileTest : public ::testing::Test {
  protected:
    void SetUp() override { resetAllRecords(); }
};

// The second argument counts data bytes, not samples. The size at offset 4 leaves out the first
// eight bytes of the file: 44 + 1000 - 8 = 1036.
TEST_F(WaveFileTest, HeaderDescribesStereoPcmAt44100Hz) {
    const auto header = waveHeader(embeddedSoundFormat, 1000);
    ASSERT_EQ(header.size(), 44u);
    EXPECT_EQ(tagAt(header, 0), "RIFF");
    EXPECT_EQ(u32At(header, 4), 36u + 1000u);
    EXPECT_EQ(tagAt(header, 8), "WAVE");
    EXPECT_EQ(tagAt(header, 12), "fmt ");
    EXPECT_EQ(u32At(header, 16), 16u);
    EXPECT_EQ(u16At(header, 20), 1u);      // PCM
    EXPECT_EQ(u16At(header, 22), 2u);      // channels
    EXPECT_EQ(u32At(header, 24), 44100u);  // frames per second
    EXPECT_EQ(u32At(header, 28), 176400u); // bytes per second
    EXPECT_EQ(u16At(header, 32), 4u);      // bytes per frame
    EXPECT_EQ(u16At(header, 34), 16u);     // bits per sample
    EXPECT_EQ(tagAt(header, 36), "data");
    EXPECT_EQ(u32At(header, 40), 1000u);
}

// One channel of 16-bit samples makes a frame of 2 bytes, and 8000 frames make 16000 bytes per
// second. With no data the size field is still 36.
TEST_F(WaveFileTest, MonoHeaderHalvesTheRates) {
    const auto header = waveHeader(WaveFormat{1, 8000}, 0);
    EXPECT_EQ(u32At(header, 4), 36u);
    EXPECT_EQ(u16At(header, 22), 1u);
    EXPECT_EQ(u32At(header, 28), 16000u);
    EXPECT_EQ(u16At(header, 32), 2u);
}

TEST_F(WaveFileTest, FileHoldsTheSamplesLittleEndianAfterTheHeader) {
    // The values cover zero, both signs and both extremes; 0x1234 has two different bytes, so a
    // swapped order would be seen.
    const std::vector<std::int16_t> samples{0, 1, -1, 32767, -32768, 0x1234};
    const auto file = waveFile(embeddedSoundFormat, samples);
    ASSERT_EQ(file.size(), 44u + 12u);
    EXPECT_EQ(u32At(file, 40), 12u);
    EXPECT_EQ(u32At(file, 4), file.size() - 8);
    const std::vector<std::uint8_t> data(file.begin() + 44, file.end());
    EXPECT_EQ(data, (std::vector<std::uint8_t>{0x00, 0x00, 0x01, 0x00, 0xFF, 0xFF, 0xFF, 0x7F, 0x00,
                                               0x80, 0x34, 0x12}));
}

class SoundSynthesisTest : public ::testing::Test {
  protected:
    void SetUp() override { resetAllRecords(); }

    // Synthesised once: the tests only read it.
    static const std::vector<std::int16_t>& embeddedSound() {
        // A function-local static is built on the first call and then shared by the tests of this
        // process, so twenty seconds of sound are computed once.
        static const auto sound = synthesiseArpeggio(embeddedSoundFormat, embeddedSoundSeconds);
        return sound;
    }

    // Root mean square over the half-open range [first, end), which must not be empty because its
    // length is the divisor. The sum is a double, as the squares of a second of samples would
    // overflow an int.
    static double rms(const std::vector<std::int16_t>& samples, std::size_t first,
                      std::size_t end) {
        double sum = 0.0;
        for (std::size_t i = first; i < end; ++i) {
            sum += static_cast<double>(samples[i]) * samples[i];
        }
        return std::sqrt(sum / static_cast<double>(end - first));
    }
};

// Samples are counted per channel: 20 x 44100 x 2 = 1764000. At two bytes each, the data chunk
// holds 3528000 bytes.
TEST_F(SoundSynthesisTest, EmbeddedSoundLastsTwentySecondsOfStereoFrames) {
    EXPECT_EQ(embeddedSound().size(), 20u * 44100u * 2u);
    const auto file = waveFile(embeddedSoundFormat, embeddedSound());
    EXPECT_EQ(u32At(file, 40), 20u * 44100u * 4u);
}

TEST_F(SoundSynthesisTest, PeakIsHalfOfFullScaleSoNothingClips) {
    int peak = 0;
    for (std::int16_t sample : embeddedSound()) {
        // Widened to int first, where the absolute value of -32768 fits.
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    EXPECT_NEAR(peak, 16384, 2);
}

TEST_F(SoundSynthesisTest, StartsAndEndsInSilence) {
    const auto& sound = embeddedSound();
    // Four samples are two stereo frames, checked at each end.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(sound[i], 0) << "sample " << i;
        EXPECT_EQ(sound[sound.size() - 1 - i], 0) << "sample from the end " << i;
    }
}

TEST_F(SoundSynthesisTest, PlaysThroughEverySecondBeforeTheFadeOut) {
    const auto& sound = embeddedSound();
    const std::size_t second = 44100 * 2;
    // Seconds 0 to 16 are measured; the last three of the twenty are left out because the fade
    // lowers their level. Each window holds both channels, 88200 samples.
    for (std::size_t s = 0; s < 17; ++s) {
        EXPECT_GT(rms(sound, s * second, (s + 1) * second), 1000.0) << "second " << s;
    }
}

TEST_F(SoundSynthesisTest, IsTonalRatherThanNoise) {
    // White noise crosses zero at about every other sample; tones of a few hundred hertz
    // cross a few percent of the time.
    const auto& sound = embeddedSound();
    std::size_t crossings = 0;
    // Steps by a whole frame, so a sample is compared with the previous one of the same channel.
    // Comparing neighbours would mix the two channels. Zero counts as positive.
    for (std::size_t i = 2; i < sound.size(); i += 2) {
        crossings += (sound[i] < 0) != (sound[i - 2] < 0);
    }
    EXPECT_LT(static_cast<double>(crossings) / static_cast<double>(sound.size() / 2), 0.1);
}

TEST_F(SoundSynthesisTest, ChannelsDiffer) {
    const auto& sound = embeddedSound();
    std::size_t differing = 0;
    for (std::size_t i = 0; i < sound.size(); i += 2) {
        differing += sound[i] != sound[i + 1];
    }
    // There are size / 2 frames, so more than half of them must have unequal channels.
    EXPECT_GT(differing, sound.size() / 4);
}

// The length is rate x seconds x channels: 8000 x 0.5 x 1 = 4000. A zero or negative duration, or
// no channels, gives an empty sound.
TEST_F(SoundSynthesisTest, FollowsTheFormatAndLength) {
    EXPECT_EQ(synthesiseArpeggio(WaveFormat{1, 8000}, 0.5).size(), 4000u);
    EXPECT_EQ(synthesiseArpeggio(WaveFormat{2, 22050}, 1.0).size(), 44100u);
    EXPECT_TRUE(synthesiseArpeggio(embeddedSoundFormat, 0.0).empty());
    EXPECT_TRUE(synthesiseArpeggio(embeddedSoundFormat, -1.0).empty());
    EXPECT_TRUE(synthesiseArpeggio(WaveFormat{0, 44100}, 1.0).empty());
}

class IconFileTest : public ::testing::Test {
  protected:
    void SetUp() override { resetAllRecords(); }

    // A 40-byte header, four bytes per pixel, then a mask of one bit per pixel whose rows are
    // rounded up to 32 bits. For side 33 a mask row takes (33 + 31) / 32 = 2 words, so the total
    // is 40 + 4356 + 264 = 4660.
    static std::uint32_t dibBytes(int size) {
        const auto side = static_cast<std::uint32_t>(size);
        return 40 + side * side * 4 + (side + 31) / 32 * 4 * side;
    }
};

TEST_F(IconFileTest, DibStoresRowsBottomUpAsBgraWithTheMaskAfter) {
    // 2 x 2: a transparent pixel top left, three opaque ones.
    const IconImage image{2, {0x00000000, 0xFF102030, 0x80405060, 0xFF708090}};
    const auto dib = iconDib(image);
    ASSERT_EQ(dib.size(), 40u + 16u + 8u);
    EXPECT_EQ(u32At(dib, 0), 40u);
    EXPECT_EQ(u32At(dib, 4), 2u);
    EXPECT_EQ(u32At(dib, 8), 4u); // colour rows and mask rows
    EXPECT_EQ(u16At(dib, 12), 1u);
    EXPECT_EQ(u16At(dib, 14), 32u);
    EXPECT_EQ(u32At(dib, 16), 0u); // BI_RGB
    const std::vector<std::uint8_t> pixels(dib.begin() + 40, dib.begin() + 56);
    EXPECT_EQ(pixels, (std::vector<std::uint8_t>{0x60, 0x50, 0x40, 0x80, 0x90, 0x80, 0x70, 0xFF,
                                                 0x00, 0x00, 0x00, 0x00, 0x30, 0x20, 0x10, 0xFF}));
    // Bottom row first, each padded to four bytes; only the top-left pixel is masked.
    const std::vector<std::uint8_t> mask(dib.begin() + 56, dib.end());
    EXPECT_EQ(mask, (std::vector<std::uint8_t>{0, 0, 0, 0, 0x80, 0, 0, 0}));
}

TEST_F(IconFileTest, MaskRowsArePaddedToWholeWords) {
    // 33 pixels need two words a row; the last pixel of the top row is the masked one.
    IconImage image{33, std::vector<std::uint32_t>(33 * 33, 0xFF000000)};
    image.pixels[32] = 0;
    const auto dib = iconDib(image);
    ASSERT_EQ(dib.size(), dibBytes(33));
    // The top row is stored last, after 32 mask rows of 8 bytes. Pixel 32 is the first bit of that
    // row's second word, hence byte 4 with its high bit set.
    const std::size_t topMaskRow = 40 + 33 * 33 * 4 + 32 * 8;
    EXPECT_EQ(dib[topMaskRow + 4], 0x80);
    for (std::size_t i = 40 + 33 * 33 * 4; i < dib.size(); ++i) {
        if (i != topMaskRow + 4) {
            EXPECT_EQ(dib[i], 0) << "mask byte " << i;
        }
    }
}

TEST_F(IconFileTest, ImageWithMissingPixelsCountsThemTransparent) {
    // Only the top-left pixel is given; the other three must come out as zero and masked rather
    // than be read past the end of the vector.
    const auto dib = iconDib(IconImage{2, {0xFF112233}});
    ASSERT_EQ(dib.size(), dibBytes(2));
    EXPECT_EQ(u32At(dib, 40 + 8), 0xFF112233u); // top-left, in the second row stored
    EXPECT_EQ(u32At(dib, 40), 0u);
    EXPECT_EQ(dib[56], 0xC0); // bottom row: both masked
    EXPECT_EQ(dib[60], 0x40); // top row: the second pixel masked
}

TEST_F(IconFileTest, ProgramIconHasSixThirtyTwoBitImagesFrom256To16) {
    std::vector<IconImage> images;
    for (int size : iconSizes) {
        images.push_back(drawIcon(size));
    }
    const auto file = iconFile(images);
    EXPECT_EQ(u16At(file, 0), 0u);
    EXPECT_EQ(u16At(file, 2), 1u); // icon, not cursor
    ASSERT_EQ(u16At(file, 4), 6u);
    const int sides[] = {256, 128, 64, 48, 32, 16};
    // Image data starts after the 6-byte header and six 16-byte entries, at 102. Adding each
    // image's size gives the next offset, so the second image begins at 102 + 270376 = 270478. The
    // final sum must equal the file size, which rules out gaps and trailing bytes.
    std::uint32_t offset = 6 + 6 * 16;
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(sides[i]);
        const std::size_t entry = 6 + 16 * static_cast<std::size_t>(i);
        // A side of 256 doesn't fit in a byte and is written as 0.
        EXPECT_EQ(file[entry], sides[i] % 256);
        EXPECT_EQ(file[entry + 1], sides[i] % 256);
        EXPECT_EQ(file[entry + 2], 0);
        EXPECT_EQ(u16At(file, entry + 4), 1u);
        EXPECT_EQ(u16At(file, entry + 6), 32u);
        EXPECT_EQ(u32At(file, entry + 8), dibBytes(sides[i]));
        EXPECT_EQ(u32At(file, entry + 12), offset);
        EXPECT_EQ(u32At(file, offset + 4), static_cast<std::uint32_t>(sides[i]));
        // The height in the image's own header is doubled because it counts the mask rows too,
        // unlike the directory entry.
        EXPECT_EQ(u32At(file, offset + 8), static_cast<std::uint32_t>(2 * sides[i]));
        EXPECT_EQ(u16At(file, offset + 14), 32u);
        offset += dibBytes(sides[i]);
    }
    EXPECT_EQ(file.size(), offset);
}

TEST_F(IconFileTest, IconIsOpaqueInsideAndTransparentAtTheCorners) {
    for (int size : iconSizes) {
        SCOPED_TRACE(size);
        const IconImage image = drawIcon(size);
        ASSERT_EQ(image.pixels.size(), static_cast<std::size_t>(size * size));
        auto at = [&](int x, int y) {
            return image.pixels[static_cast<std::size_t>(y * size + x)];
        };
        EXPECT_EQ(at(0, 0) >> 24, 0u);
        EXPECT_EQ(at(size - 1, size - 1) >> 24, 0u);
        // The stem of the letter, and the tile beside it.
        const std::uint32_t stem = at(size / 2, size / 2);
        // The points scale with the size: at 16 pixels the tile is probed at (2, 8) and the stem
        // at (8, 8).
        const std::uint32_t tile = at(size / 8, size / 2);
        EXPECT_EQ(stem >> 24, 0xFFu);
        EXPECT_EQ(tile >> 24, 0xFFu);
        // Compares the lowest byte, which is blue.
        EXPECT_GT(stem & 0xFF, (tile & 0xFF) + 0x80) << "the letter is light on a dark tile";
    }
}

} // namespace

/*
 * Serialises square ARGB images into the bytes of an .ico file. iconFile first turns each image
 * into a complete DIB through iconDib, because the directory that precedes the image data must
 * state each DIB's length and offset. Both functions append in file order, so the sequence of
 * append calls is the layout itself.
 */
#include "resources/icon_file.h"

#include "resources/little_endian.h"

namespace {

constexpr std::uint16_t iconResourceType = 1;
constexpr std::uint16_t bitsPerPixel = 32;

// Rounds one bit per pixel up to whole 32-bit words, in bytes: size 48 gives 79 / 32 = 2 words, so
// 8 bytes.
std::uint32_t maskRowBytes(int size) {
    return static_cast<std::uint32_t>((size + 31) / 32 * 4);
}

// A pixel that the image lacks counts as transparent.
std::uint32_t pixelAt(const IconImage& image, int x, int y) {
    const auto index = static_cast<std::size_t>(y) * static_cast<std::size_t>(image.size) +
                       static_cast<std::size_t>(x);
    return index < image.pixels.size() ? image.pixels[index] : 0;
}

} // namespace

std::vector<std::uint8_t> iconDib(const IconImage& image) {
    const int size = image.size;
    const auto pixelBytes = static_cast<std::uint32_t>(size * size * 4);
    const std::uint32_t maskBytes = maskRowBytes(size) * static_cast<std::uint32_t>(size);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(dibHeaderBytes + pixelBytes + maskBytes);
    appendU32(bytes, dibHeaderBytes);
    appendU32(bytes, static_cast<std::uint32_t>(size));
    // The height counts the colour rows and the mask rows together.
    appendU32(bytes, static_cast<std::uint32_t>(2 * size));
    appendU16(bytes, 1);
    appendU16(bytes, bitsPerPixel);
    appendU32(bytes, 0); // BI_RGB
    appendU32(bytes, pixelBytes + maskBytes);
    for (int field = 0; field < 4; ++field) {
        appendU32(bytes, 0); // resolution and palette: unused
    }
    for (int y = size - 1; y >= 0; --y) {
        for (int x = 0; x < size; ++x) {
            // Appending 0xAARRGGBB low byte first stores blue, green, red, alpha, the order a
            // 32-bit DIB expects.
            appendU32(bytes, pixelAt(image, x, y));
        }
    }
    // The mask marks the fully transparent pixels, for readers that ignore alpha.
    for (int y = size - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(maskRowBytes(size), 0);
        for (int x = 0; x < size; ++x) {
            if ((pixelAt(image, x, y) >> 24) == 0) {
                // The leftmost pixel takes the highest bit: x = 10 sets 0x20 in byte 1.
                row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
            }
        }
        bytes.insert(bytes.end(), row.begin(), row.end());
    }
    return bytes;
}

std::vector<std::uint8_t> iconFile(const std::vector<IconImage>& images) {
    std::vector<std::vector<std::uint8_t>> dibs;
    for (const IconImage& image : images) {
        dibs.push_back(iconDib(image));
    }
    std::vector<std::uint8_t> bytes;
    appendU16(bytes, 0);
    appendU16(bytes, iconResourceType);
    appendU16(bytes, static_cast<std::uint16_t>(images.size()));
    // The first DIB starts right after the directory and its entries: with six images, at 6 + 16 *
    // 6 = 102.
    auto offset = static_cast<std::uint32_t>(iconDirectoryBytes + iconEntryBytes * images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        // A side of 256 does not fit the byte and is written as 0.
        const auto side = static_cast<std::uint8_t>(images[i].size);
        bytes.push_back(side);
        bytes.push_back(side);
        bytes.push_back(0); // no palette
        bytes.push_back(0);
        appendU16(bytes, 1);
        appendU16(bytes, bitsPerPixel);
        appendU32(bytes, static_cast<std::uint32_t>(dibs[i].size()));
        appendU32(bytes, offset);
        // Offsets count from the start of the file and the DIBs follow one another without
        // padding, so the loop below must write them in this same order.
        offset += static_cast<std::uint32_t>(dibs[i].size());
    }
    for (const auto& dib : dibs) {
        bytes.insert(bytes.end(), dib.begin(), dib.end());
    }
    return bytes;
}

// The icon is drawn in coordinates from 0 to 1 across the square, so that every size shows
// the same picture. Each pixel averages a 4 x 4 grid of samples: the share of samples inside
// the rounded square is the pixel's alpha, and the colour is the mean of those samples, which
// smooths the edges of the letter and the underline as well.

#include "resources/icon_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

struct Colour {
    double red = 0.0;
    double green = 0.0;
    double blue = 0.0;
};

struct RoundedRect {
    double left, top, right, bottom, radius;
};

constexpr RoundedRect tile{0.03, 0.03, 0.97, 0.97, 0.2};
constexpr RoundedRect letterBar{0.24, 0.2, 0.76, 0.33, 0.02};
constexpr RoundedRect letterStem{0.435, 0.2, 0.565, 0.68, 0.02};
constexpr RoundedRect underline{0.24, 0.75, 0.76, 0.83, 0.04};

constexpr Colour tileTop{0x34, 0x37, 0x46};
constexpr Colour tileBottom{0x1A, 0x1B, 0x23};
constexpr Colour letter{0xEE, 0xF0, 0xF4};
constexpr Colour underlineLeft{0xFF, 0xC1, 0x4D};
constexpr Colour underlineRight{0xFF, 0x70, 0x43};

constexpr int samplesPerSide = 4;

bool inside(const RoundedRect& r, double x, double y) {
    const double dx = std::max({r.left + r.radius - x, 0.0, x - (r.right - r.radius)});
    const double dy = std::max({r.top + r.radius - y, 0.0, y - (r.bottom - r.radius)});
    return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom &&
           dx * dx + dy * dy <= r.radius * r.radius;
}

Colour mixColours(const Colour& a, const Colour& b, double u) {
    return {a.red + (b.red - a.red) * u, a.green + (b.green - a.green) * u,
            a.blue + (b.blue - a.blue) * u};
}

// The colour of the picture at (x, y) inside the tile.
Colour colourAt(double x, double y) {
    if (inside(letterBar, x, y) || inside(letterStem, x, y)) {
        return letter;
    }
    if (inside(underline, x, y)) {
        return mixColours(underlineLeft, underlineRight,
                          (x - underline.left) / (underline.right - underline.left));
    }
    return mixColours(tileTop, tileBottom, (y - tile.top) / (tile.bottom - tile.top));
}

std::uint32_t channel(double value) {
    return static_cast<std::uint32_t>(std::clamp(std::lround(value), 0L, 255L));
}

std::uint32_t pixelAt(int size, int px, int py) {
    Colour sum;
    int covered = 0;
    for (int sy = 0; sy < samplesPerSide; ++sy) {
        for (int sx = 0; sx < samplesPerSide; ++sx) {
            const double x = (px + (sx + 0.5) / samplesPerSide) / size;
            const double y = (py + (sy + 0.5) / samplesPerSide) / size;
            if (!inside(tile, x, y)) {
                continue;
            }
            const Colour c = colourAt(x, y);
            sum.red += c.red;
            sum.green += c.green;
            sum.blue += c.blue;
            ++covered;
        }
    }
    if (covered == 0) {
        return 0;
    }
    const std::uint32_t alpha = channel(255.0 * covered / (samplesPerSide * samplesPerSide));
    return alpha << 24 | channel(sum.red / covered) << 16 | channel(sum.green / covered) << 8 |
           channel(sum.blue / covered);
}

} // namespace

IconImage drawIcon(int size) {
    IconImage image{std::max(size, 0), {}};
    image.pixels.reserve(static_cast<std::size_t>(image.size) * image.size);
    for (int y = 0; y < image.size; ++y) {
        for (int x = 0; x < image.size; ++x) {
            image.pixels.push_back(pixelAt(image.size, x, y));
        }
    }
    return image;
}

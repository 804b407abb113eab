// Font file bytes -> loadFont. Whether the file is taken or refused, the font in use meets the
// font record's limits afterwards, a refused file leaves the font exactly as it was, and a
// font that was taken draws every one of its glyphs inside the frame buffer.

#include "raster/bitmap_font.h"
#include "raster/text_drawing.h"
#include "shell/window_procedure.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/unit/support/canvas.h"
#include "tests/unit/support/invariants.h"
#include "tests/unit/support/records.h"
#include "tests/unit/support/scratch_folder.h"

namespace {

bool sameFont(const BitmapFont& a, const BitmapFont& b) {
    return a.fontCharset == b.fontCharset && a.glyphWidth == b.glyphWidth &&
           a.glyphHeight == b.glyphHeight && a.glyphArea == b.glyphArea &&
           a.glyphBits == b.glyphBits;
}

void drawEveryGlyph() {
    handleSize(37, 23);
    for (int scale : {1, 3}) {
        drawText(bitmapFont.fontCharset, -2, -1, scale, 0xFFFFFF);
        drawText(bitmapFont.fontCharset, 30, 20, scale, 0xFFFFFF);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    enterPrivateFolder("tessavon-font-fuzz");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    writeBytesTo("font.txt", bytesOf(data, size));
    // At start-up the record is empty; later a good font is in use.
    for (bool fontInUse : {false, true}) {
        resetAllRecords();
        if (fontInUse) {
            setTestFont(3, 2, "ab", "110011001100");
        }
        const BitmapFont before = bitmapFont;

        const FontLoadResult result = loadFont("font.txt");

        if (result.loaded) {
            fuzzRequire("a font that was taken meets the limits", fontFault());
            fuzzRequire("a font that was taken gives no reason", result.reason.empty());
            drawEveryGlyph();
        } else {
            fuzzRequire("a refused file changes nothing", sameFont(bitmapFont, before));
            fuzzRequire("a refused file gives its reason", !result.reason.empty());
        }
    }
    return 0;
}

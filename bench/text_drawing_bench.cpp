/*
 * Measures drawText in two extremes: a full screen of short rows, with and without the wave
 * effect, and one very long line that is almost wholly outside the window. Each benchmark resets
 * the shared records, makes the frame buffer and loads the shipped font, since glyph sizes and
 * zoom come from that global state. If the font does not load, the benchmark is reported as failed
 * and nothing is drawn.
 */
#include "raster/bitmap_font.h"
#include "raster/text_drawing.h"
#include "state/program_state.h"
#include "tests/unit/support/canvas.h"
#include "tests/unit/support/records.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// A full 720 x 960 screen of text in the shipped font: 40 rows of 60 characters at zoom 2.
void drawScreenOfText(benchmark::State& state, bool waveOn) {
    resetAllRecords();
    makeFrameBuffer(720, 960);
    if (!loadFont(TESSAVON_SOURCE_DIR "/font.txt").loaded) {
        state.SkipWithError("font.txt did not load");
        return;
    }
    viewState.waveEffect = waveOn;
    std::vector<std::string> rows;
    for (int r = 0; r < 40; ++r) {
        std::string row;
        for (int c = 0; c < 60; ++c) {
            // Runs through the 94 visible characters from '!' to '~', without the space, so each
            // cell has a glyph to draw. Row 1, column 34 is character 94 and starts again at '!'.
            row += static_cast<char>(0x21 + (r * 60 + c) % 94);
        }
        rows.push_back(row);
    }
    const int rowHeight = bitmapFont.glyphHeight * viewState.pixelScale;
    for (auto _ : state) {
        for (int r = 0; r < 40; ++r) {
            drawText(rows[r], 0, r * rowHeight, viewState.pixelScale, 0xD0D0D0);
        }
        // Counts each screen as a new frame, so drawing that depends on the counter does not
        // repeat the same one.
        ++loopState.frameCounter;
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 40 * 60);
    resetAllRecords();
}

void BM_DrawScreenOfText(benchmark::State& state) {
    drawScreenOfText(state, false);
}
void BM_DrawScreenOfTextWithWave(benchmark::State& state) {
    drawScreenOfText(state, true);
}

BENCHMARK(BM_DrawScreenOfText)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawScreenOfTextWithWave)->Unit(benchmark::kMicrosecond);

} // namespace

// The end of a line of 10,000,000 characters, as the view shows it when scrolled there: all
// but the last 60 cells lie left of the window.
void BM_DrawEndOfTenMillionCharacterLine(benchmark::State& state) {
    resetAllRecords();
    makeFrameBuffer(720, 960);
    if (!loadFont(TESSAVON_SOURCE_DIR "/font.txt").loaded) {
        state.SkipWithError("font.txt did not load");
        return;
    }
    const std::string line(10'000'000, 'x');
    const int advance = bitmapFont.glyphWidth * viewState.pixelScale;
    // Shifts the line left by 9,999,940 cells, which puts its last 60 at x = 0 onwards. The
    // product fits a 32-bit int for advances up to 214 pixels.
    const int x = -(static_cast<int>(line.size()) - 60) * advance;
    for (auto _ : state) {
        drawText(line, x, 0, viewState.pixelScale, 0xD0D0D0);
        benchmark::ClobberMemory();
    }
    resetAllRecords();
}

BENCHMARK(BM_DrawEndOfTenMillionCharacterLine)->Unit(benchmark::kMillisecond);

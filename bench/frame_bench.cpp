/*
 * Measures composeFrame on a window full of coloured text. The font, the document lines and the
 * token tables are all built by hand, so no font file and no colour pass are involved. The columns
 * written to the tables must therefore agree with the text of the lines, and the edit line with
 * the row the caret is on.
 */
#include "colouring/token_tables.h"
#include "shell/frame_composition.h"
#include "state/document_state.h"
#include "state/program_state.h"
#include "tests/unit/support/canvas.h"
#include "tests/unit/support/records.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Every glyph an 8 x 8 pattern with about half of its pixels set, like text.
void installTextLikeFont() {
    std::string charset;
    // Covers the 95 printable ASCII characters, space included.
    for (char c = 0x20; c <= 0x7E; ++c) {
        charset += c;
    }
    std::string bits;
    for (std::size_t glyph = 0; glyph < charset.size(); ++glyph) {
        for (int i = 0; i < 64; ++i) {
            // Repeats every five pixels with two set: glyph 0 begins 10010. The glyph term shifts
            // the pattern, so neighbouring characters differ.
            bits += ((i * 7 + static_cast<int>(glyph) * 3) % 5 < 2) ? '1' : '0';
        }
    }
    setTestFont(8, 8, charset, bits);
}

// 60 visible rows of seven tokens in alternating colours, wider than the window: a 720 x 960
// client area full of coloured text, with line numbers on.
void prepareColouredDocument() {
    resetAllRecords();
    installTextLikeFont();
    makeFrameBuffer(720, 960);
    viewState.colouringEnabled = true;
    viewState.showLineNumbers = true;
    const int colours[] = {0xFF8000, 0x00C0FF, 0xA0FF40, 0xFFFFFF};
    for (int row = 0; row < 200; ++row) {
        std::string line;
        tokenTables.tokenTexts.emplace_back();
        tokenTables.tokenColumns.emplace_back();
        tokenTables.tokenColours.emplace_back();
        for (int token = 0; token < 7; ++token) {
            const int column = static_cast<int>(line.size());
            const std::string text = "tok" + std::to_string((row * 7 + token) % 1000);
            tokenTables.tokenTexts.back().push_back(text);
            tokenTables.tokenColumns.back().push_back(column);
            // The second column is inclusive: in row 0, tok0 takes columns 0 to 3 and, after the
            // space, tok1 takes 5 to 8.
            tokenTables.tokenColumns.back().push_back(column + static_cast<int>(text.size()) - 1);
            tokenTables.tokenColours.back().push_back(colours[(row + token) % 4]);
            line += text + " ";
        }
        documentState.lines.append(line);
    }
    documentState.editLine = documentState.lines[0];
    computeGutterWidth();
}

void BM_ComposeColouredFrame(benchmark::State& state) {
    prepareColouredDocument();
    for (auto _ : state) {
        composeFrame();
        benchmark::ClobberMemory();
    }
    // Clears the global records, so a benchmark that runs later does not inherit this document.
    resetAllRecords();
}
BENCHMARK(BM_ComposeColouredFrame)->Unit(benchmark::kMillisecond);

} // namespace

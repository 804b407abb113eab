/*
 * Times single editor actions on a document of header lines and registers the figures that compare
 * them. Each benchmark fills the shared records afresh, then repeats its action; where the action
 * changes the text, the text is put back outside the clock, so iterations start from the same
 * document. The figures at the end look results up by benchmark name and argument, so a renamed
 * benchmark or a changed argument needs its figure changed too.
 */
#include "bench/bench_support.h"
#include "bench/figures.h"
#include "bench/workloads.h"
#include "colouring/colour_pass.h"
#include "colouring/colour_pass_cache.h"
#include "colouring/token_tables.h"
#include "document/text_file.h"
#include "shell/typing.h"
#include "state/document_state.h"
#include "state/program_state.h"
#include "tests/unit/support/input_driver.h"

#include <map>
#include <string>
#include <vector>

// Editing the 100,000-line document (and the same keystroke in its first 1,000 lines), each
// figure held against copying the document's lines into a fresh vector.

namespace {

// Its address is what loadFile gets as its first argument; the value is not used here.
int windowToken;

void openHeaders(benchmark::State& state) {
    openDocument(headerLines(static_cast<std::size_t>(state.range(0))));
}

void BM_CopyLines(benchmark::State& state) {
    openHeaders(state);
    for (auto _ : state) {
        // Declared outside the timed work, so that freeing the copied lines falls after the clock
        // has stopped and the baseline is the copying alone.
        std::vector<std::string> copy;
        timeIteration(state, [&] { copy = documentState.lines.all(); });
        benchmark::DoNotOptimize(copy.data());
    }
}
BENCHMARK(BM_CopyLines)->Arg(largeDocumentLines)->UseManualTime()->Unit(benchmark::kMillisecond);

// The key press falls through (a pass), then the character is inserted, stored and coloured.
void BM_TypedCharacter(benchmark::State& state) {
    openHeaders(state);
    for (auto _ : state) {
        timeIteration(state, [] { typeKeyAndCharacter('x'); });
        // Takes the x out again outside the clock; otherwise the line would grow by one character
        // with every iteration.
        pressBackspace(false);
    }
}
BENCHMARK(BM_TypedCharacter)
    ->Arg(smallDocumentLines)
    ->Arg(largeDocumentLines)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void BM_Enter(benchmark::State& state) {
    openHeaders(state);
    for (auto _ : state) {
        timeIteration(state, [] { pressEnter(); });
        // Moves the caret to the start of the new line, so that Backspace joins it to the line
        // above instead of deleting a character within it.
        documentState.caretCol = 0;
        pressBackspace(false);
    }
}
BENCHMARK(BM_Enter)->Arg(largeDocumentLines)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_BackspaceJoin(benchmark::State& state) {
    openHeaders(state);
    // Row and both texts are saved before the loop, because the join leaves one row where there
    // were two and moves the caret.
    const int row = documentState.caretRow;
    const std::string above = documentState.lines[static_cast<std::size_t>(row - 1)];
    const std::string line = documentState.editLine;
    for (auto _ : state) {
        documentState.caretCol = 0;
        timeIteration(state, [] { pressBackspace(false); });
        // Back to the two lines, through the line store.
        setLine(row - 1, above);
        // With the caret on row 50,000, the joined text stood in row 49,999. That row has its old
        // text again, and this insert puts row 50,000 back and moves the later rows down by one.
        documentState.lines.insert(static_cast<std::size_t>(row), line);
        documentState.caretRow = row;
        documentState.editLine = line;
        // Colours the restored lines here, so that the next timed join pays for its own change
        // only.
        recolourDocument();
    }
}
BENCHMARK(BM_BackspaceJoin)
    ->Arg(largeDocumentLines)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// Ctrl+V of 50 lines' worth of text into the caret line, then the store and its pass.
void BM_PasteAndStore(benchmark::State& state) {
    openHeaders(state);
    std::string text;
    for (const std::string& line : headerLines(50)) {
        // Lines end in CR LF, as text on the Windows clipboard does.
        text += line + "\r\n";
    }
    const std::string line = documentState.editLine;
    const int col = documentState.caretCol;
    for (auto _ : state) {
        timeIteration(state, [&] {
            pasteText(text);
            storeAndRecolour();
        });
        documentState.editLine = line;
        documentState.caretCol = col;
        // Only the caret's row is written back, which relies on the paste and the store leaving
        // the number of rows as it was. The pass after it keeps the cost of the restoring out of
        // the next timed store.
        setLine(documentState.caretRow, line);
        recolourDocument();
    }
}
BENCHMARK(BM_PasteAndStore)
    ->Arg(largeDocumentLines)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The left button held still over the caret's cell: the drag step and its pass, every frame.
void BM_LeftButtonHeldFrame(benchmark::State& state) {
    openHeaders(state);
    // One pixel in from the cell's corner, so that the point lies inside the cell and not on its
    // edge.
    const int x = windowX(documentState.caretCol) + 1;
    const int y = windowY(documentState.caretRow) + 1;
    for (auto _ : state) {
        timeIteration(state, [&] { leftDragFrame(x, y); });
    }
}
BENCHMARK(BM_LeftButtonHeldFrame)
    ->Arg(largeDocumentLines)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The most frequent word of the document outside literals, and the first row it stands in.
std::pair<int, int> placeOfCommonestWord() {
    std::map<std::string, int> counts;
    for (std::size_t k = 0; k < tokenTables.tokenTexts.size(); ++k) {
        for (std::size_t j = 0; j < tokenTables.tokenTexts[k].size(); ++j) {
            const int tokenClass = tokenTables.tokenClasses[k][j];
            if (tokenClass != Literal && tokenClass != OperatorChar) {
                ++counts[tokenTables.tokenTexts[k][j]];
            }
        }
    }
    std::string commonest;
    for (const auto& [word, count] : counts) {
        // The comparison is strict and the map is sorted, so of two words with equal counts the
        // alphabetically first wins, and every run picks the same word. The lookup adds no entry,
        // because commonest is by then a key of the map.
        if (commonest.empty() || count > counts[commonest]) {
            commonest = word;
        }
    }
    for (std::size_t k = 0; k < tokenTables.tokenTexts.size(); ++k) {
        for (std::size_t j = 0; j < tokenTables.tokenTexts[k].size(); ++j) {
            if (tokenTables.tokenTexts[k][j] == commonest) {
                // Columns are stored two per token, so token j has its first one at index 2 * j:
                // token 3 reads index 6.
                return {static_cast<int>(k), tokenTables.tokenColumns[k][2 * j]};
            }
        }
    }
    // Reached when no token counted as a word; the caller then clicks on the document's first
    // cell.
    return {0, 0};
}

void BM_CycleWordEverywhere(benchmark::State& state) {
    openHeaders(state);
    const auto [row, col] = placeOfCommonestWord();
    // Must come before the two position calls, which work from the current scroll. It puts the
    // word's row at the top of the view, wherever in the document it was found.
    viewState.scrollRow = static_cast<float>(row);
    const int x = windowX(col) + 1;
    const int y = windowY(row) + 1;
    for (auto _ : state) {
        timeIteration(state, [&] { rightClickCycle(x, y); });
    }
}
BENCHMARK(BM_CycleWordEverywhere)
    ->Arg(largeDocumentLines)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_ThemeSwitch(benchmark::State& state) {
    openHeaders(state);
    for (auto _ : state) {
        // Nothing is put back: each switch starts from the theme the one before it left.
        timeIteration(state, [] { toggleTheme(); });
    }
}
BENCHMARK(BM_ThemeSwitch)->Arg(largeDocumentLines)->UseManualTime()->Unit(benchmark::kMillisecond);

// Ctrl+H on after Ctrl+H off with a typed character in between.
void BM_ColouringOn(benchmark::State& state) {
    openHeaders(state);
    for (auto _ : state) {
        // openDocument leaves colouring on, so this turns it off and the timed call turns it on.
        // Backspace then removes the x with colouring on, which is the state the next iteration
        // expects.
        toggleColouring();
        typeKeyAndCharacter('x');
        timeIteration(state, [] { toggleColouring(); });
        pressBackspace(false);
    }
}
BENCHMARK(BM_ColouringOn)->Arg(largeDocumentLines)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_FirstPassAfterLoad(benchmark::State& state) {
    openHeaders(state);
    const std::string path = headerDocumentFile().string();
    for (auto _ : state) {
        // Loading replaces the document each time and stays outside the clock, so the timed pass
        // is the first one over freshly loaded lines.
        loadFile(&windowToken, path);
        timeIteration(state, [] { recolourDocument(); });
    }
}
BENCHMARK(BM_FirstPassAfterLoad)
    ->Arg(largeDocumentLines)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Every line tokenized and coloured again, as after a load, without the load around it.
void BM_PassFromScratch(benchmark::State& state) {
    openHeaders(state);
    for (auto _ : state) {
        forgetColourPassCache();
        recolourDocument();
    }
}
BENCHMARK(BM_PassFromScratch)->Arg(largeDocumentLines)->Unit(benchmark::kMillisecond);

const std::string copy = "BM_CopyLines/100000";
// The array exists for its initialisers: they call addFigure while globals are set up, before main
// prints the table. The string above must stay ahead of it, since globals of one file are
// initialised in the order they are written. A goal of 0.25 means a quarter of the copy's time, so
// a 4 ms copy allows 1 ms.
const bool registered[] = {
    addFigure({"1. typed character, 100,000 lines (vs 1,000 lines)", "BM_TypedCharacter/100000",
               "BM_TypedCharacter/1000", 1.5, ""}),
    addFigure({"2. Enter, 100,000 lines", "BM_Enter/100000", copy, 0.25, ""}),
    addFigure({"2. Backspace joining two lines", "BM_BackspaceJoin/100000", copy, 0.25, ""}),
    addFigure({"2. Ctrl+V of 50 lines, then a store", "BM_PasteAndStore/100000", copy, 0.25, ""}),
    addFigure({"3. frame with the left button held (step 4 and its pass)",
               "BM_LeftButtonHeldFrame/100000", copy, 0.1, ""}),
    addFigure({"4. right-click cycle on the commonest word", "BM_CycleWordEverywhere/100000", copy,
               3, ""}),
    addFigure({"4. theme switch (Ctrl+T)", "BM_ThemeSwitch/100000", copy, 3, ""}),
    addFigure({"4. Ctrl+H on, after an edit while off", "BM_ColouringOn/100000", copy, 3, ""}),
    addFigure({"4. first pass after loading", "BM_FirstPassAfterLoad/100000", copy, 3, ""}),
    addFigure({"4. (a pass from scratch, without a load before it)", "BM_PassFromScratch/100000",
               copy, 3, ""}),
};

} // namespace

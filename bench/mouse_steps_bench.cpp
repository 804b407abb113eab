#include "colouring/colour_pass.h"
#include "colouring/language_tables.h"
#include "raster/frame_buffer.h"
#include "shell/main_loop.h"
#include "shell/mouse_steps.h"
#include "state/document_state.h"
#include "state/program_state.h"
#include "tests/unit/support/canvas.h"
#include "tests/unit/support/records.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// A coloured Java document of lineCount lines, the mouse on the word at row 3, column 4 (int).
void prepareJavaDocument(int lineCount) {
    resetAllRecords();
    setSolidTestFont(8, 8);
    frameBuffer.clientHeight = 960;
    setLanguage("java");
    viewState.colouringEnabled = true;
    for (int row = 0; row < lineCount; ++row) {
        documentState.lines.append("    int value = list.size() + " + std::to_string(row) +
                                   "; // count");
    }
    documentState.editLine = documentState.lines[0];
    recolourDocument();
    mouseState.mouseX = 4 * 16;
    mouseState.mouseY = 3 * 16;
}

// Every frame while the left button is held: the caret placement and a full colour pass.
void BM_LeftDragFrameStep(benchmark::State& state) {
    prepareJavaDocument(static_cast<int>(state.range(0)));
    mouseState.leftButtonDown = true;
    for (auto _ : state) {
        dragCaretToMouse();
    }
    resetAllRecords();
}
BENCHMARK(BM_LeftDragFrameStep)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);

// One right click: the hit test, the table edit over the 278 Java library names and a colour
// pass.
void BM_RightClickWordCycle(benchmark::State& state) {
    prepareJavaDocument(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        mouseState.rightButtonDown = true;
        cycleWordUnderMouse(prevRightButton);
        rememberRightButton();
        mouseState.rightButtonDown = false;
        rememberRightButton();
    }
    resetAllRecords();
}
BENCHMARK(BM_RightClickWordCycle)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

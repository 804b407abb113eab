#include "host/input_messages.h"
#include "raster/frame_buffer.h"
#include "state/document_state.h"
#include "state/program_state.h"
#include "tests/unit/support/canvas.h"
#include "tests/unit/support/fake_host.h"
#include "tests/unit/support/input_driver.h"
#include "tests/unit/support/records.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// One typed character on a coloured C++ document of range(0) lines: its key press falls
// through the key map with a colour pass, and its character runs a second one.
void BM_TypedCharacterInColouredDocument(benchmark::State& state) {
    resetAllRecords();
    setSolidTestFont(6, 12);
    frameBuffer.clientWidth = 344;
    viewState.colouringEnabled = true;
    const std::string line = "    for (int i = 0; i < count; ++i) { total += values[i]; } // sum";
    documentState.lines = std::vector<std::string>(static_cast<std::size_t>(state.range(0)), line);
    documentState.editLine = line;
    for (auto _ : state) {
        state.PauseTiming();
        documentState.editLine = line;
        documentState.caretCol = 4;
        state.ResumeTiming();
        pressKey(letterKey('X'));
        typeKey('x');
    }
}
BENCHMARK(BM_TypedCharacterInColouredDocument)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);

// Ctrl+V of 1 MB of text into a narrow window: the view's walk to the caret is one step.
void BM_PasteOfLongText(benchmark::State& state) {
    resetAllRecords();
    setSolidTestFont(6, 12);
    frameBuffer.clientWidth = 344;
    documentState.lines = {""};
    fakeHost.clipboardText.assign(1 << 20, 'x');
    for (auto _ : state) {
        state.PauseTiming();
        documentState.editLine.clear();
        documentState.caretCol = 0;
        viewState.scrollCol = 0;
        state.ResumeTiming();
        pressKey(letterKey('V'), true);
        benchmark::DoNotOptimize(viewState.scrollCol);
    }
}
BENCHMARK(BM_PasteOfLongText)->Unit(benchmark::kMicrosecond);

} // namespace

#include "document/editing_keys.h"
#include "raster/frame_buffer.h"
#include "raster/particles.h"
#include "state/document_state.h"
#include "state/program_state.h"
#include "tests/unit/support/canvas.h"
#include "tests/unit/support/records.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Ctrl+Backspace at the end of a 1 MB line of one run: the scan walks the whole line.
void BM_DeleteWordRunOfLongLine(benchmark::State& state) {
    resetAllRecords();
    setSolidTestFont(6, 12);
    viewState.particlesEnabled = true;
    const std::string line(1 << 20, 'x');
    for (auto _ : state) {
        state.PauseTiming();
        documentState.lines = {line};
        documentState.editLine = line;
        documentState.caretCol = static_cast<int>(line.size());
        particles = ParticleSet{};
        state.ResumeTiming();
        deleteBackward(true);
        setLine(documentState.caretRow, documentState.editLine);
        benchmark::DoNotOptimize(documentState.editLine.data());
    }
}
BENCHMARK(BM_DeleteWordRunOfLongLine)->Unit(benchmark::kMicrosecond);

// One frame's particle step and drawing with a few hundred particles of short text in the
// start window, as holding Backspace with the particles on produces.
void BM_ParticleFrame(benchmark::State& state) {
    resetAllRecords();
    setSolidTestFont(6, 12);
    makeFrameBuffer(344, 441);
    viewState.particlesEnabled = true;
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        particles = ParticleSet{};
        for (int k = 0; k < count; ++k) {
            spawnParticle("ab", (k * 7) % 344, (k * 13) % 441, k % 2 == 0 ? 1 : -1);
        }
        state.ResumeTiming();
        updateParticles();
        drawParticles();
    }
}
BENCHMARK(BM_ParticleFrame)->Arg(300)->Unit(benchmark::kMicrosecond);

} // namespace

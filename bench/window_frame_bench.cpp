#include "bench/bench_support.h"
#include "bench/figures.h"
#include "bench/workloads.h"
#include "raster/frame_buffer.h"
#include "raster/particles.h"
#include "shell/main_loop.h"
#include "state/document_state.h"
#include "state/program_state.h"

// A whole frame of a 1920 x 1080 window full of the 100,000-line document at zoom 1 with the
// shipped font, colouring and line numbers on, 300 particles in flight; held against one
// fillRect of the whole buffer.

namespace {

constexpr int particlesInFlight = 300;

void keepParticlesInFlight() {
    for (int k = static_cast<int>(particles.particleText.size()); k < particlesInFlight; ++k) {
        spawnParticle(documentState.lines[static_cast<std::size_t>(k) * 7].substr(0, 12),
                      (k * 37) % frameBuffer.clientWidth, (k * 11) % 400, k % 3 - 1);
    }
}

void BM_FullBufferFill(benchmark::State& state) {
    openDocument(headerLines(smallDocumentLines));
    int colour = 0;
    for (auto _ : state) {
        fillRect(0, 0, frameBuffer.clientWidth, frameBuffer.clientHeight, colour++);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FullBufferFill)->Unit(benchmark::kMicrosecond);

void BM_WindowFrame(benchmark::State& state) {
    openDocument(headerLines(largeDocumentLines));
    viewState.showLineNumbers = true;
    viewState.particlesEnabled = true;
    viewState.waveEffect = state.range(0) != 0;
    for (auto _ : state) {
        keepParticlesInFlight();
        timeIteration(state, [] { runFrame(); });
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_WindowFrame)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

const bool registered[] = {
    addFigure({"5. 1920 x 1080 frame, wave off", "BM_WindowFrame/0", "BM_FullBufferFill", 2, ""}),
    addFigure({"5. 1920 x 1080 frame, wave on", "BM_WindowFrame/1", "BM_FullBufferFill", 2, ""}),
};

} // namespace

/*
 * Resets the global records by assigning each a fresh value, or by calling a reset function for
 * the colour pass cache and the program state.
 */
#include "tests/unit/support/records.h"

#include "colouring/colour_pass_cache.h"
#include "colouring/language_tables.h"
#include "colouring/token_tables.h"
#include "raster/bitmap_font.h"
#include "raster/frame_buffer.h"
#include "raster/particles.h"
#include "shell/main_loop.h"
#include "state/document_state.h"
#include "state/program_state.h"
#include "tests/unit/support/fake_host.h"

#include <cstdlib>

void resetAllRecords() {
    // The blocks are freed first, because the new FakeHost assigned below drops the list that
    // holds their addresses.
    for (std::uint32_t* block : fakeHost.livePixelBlocks) {
        std::free(block);
    }
    fakeHost = FakeHost{};
    frameBuffer = FrameBuffer{};
    bitmapFont = BitmapFont{};
    particles = ParticleSet{};
    languageTables = startupLanguageTables();
    tokenTables = TokenTables{};
    forgetColourPassCache();
    documentState = DocumentState{};
    initProgramState();
    prevRightButton = false;
}

/*
 * Puts the editor's global records into the state of a loaded, coloured document, from the reset
 * to the closing colour pass, and gives benchmarks window positions that follow those records.
 */
#include "bench/bench_support.h"

#include "colouring/colour_pass.h"
#include "colouring/language_tables.h"
#include "document/screen_mapping.h"
#include "raster/bitmap_font.h"
#include "shell/frame_composition.h"
#include "state/document_state.h"
#include "state/program_state.h"
#include "tests/unit/support/canvas.h"
#include "tests/unit/support/records.h"

void openDocument(std::vector<std::string> lines) {
    resetAllRecords();
    loadFont(TESSAVON_SOURCE_DIR "/font.txt");
    makeFrameBuffer(1920, 1080);
    viewState.pixelScale = 1;
    // Taken before lines is moved from. At least one line is needed, because this row is read
    // below.
    const std::size_t middle = lines.size() / 2;
    documentState.lines = std::move(lines);
    documentState.fileExtension = "cpp";
    setLanguage("cpp");
    viewState.colouringEnabled = true;
    documentState.caretRow = static_cast<int>(middle);
    documentState.editLine = documentState.lines[middle];
    documentState.caretCol = static_cast<int>(documentState.editLine.size() / 2);
    // With 100,000 lines the caret row is 50,000 and the view starts at 49,980, 20 rows above it.
    viewState.scrollRow = static_cast<float>(middle > 20 ? middle - 20 : 0);
    computeGutterWidth();
    recolourDocument();
}

int windowX(int col) {
    return screenX(col);
}

int windowY(int row) {
    return screenY(row);
}

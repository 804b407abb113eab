// Lines and an extension -> recolourDocument with colouring on, then a few edits through the
// editing operations, each followed by a colour pass, which redoes only what changed. After
// every pass the token tables meet their invariants for the lines as they stand, and equal both
// a pass over the same lines given anew, which must start from nothing, and the plain
// reference pass of the tests.
//
// Input: one byte for the extension and the theme, one for the number of edits, three bytes
// per edit (what, row, column), and the rest split at LF into the lines.

#include "colouring/colour_pass.h"
#include "colouring/colour_pass_cache.h"
#include "colouring/language_tables.h"
#include "colouring/token_tables.h"
#include "document/editing_keys.h"
#include "state/document_state.h"
#include "state/program_state.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/unit/support/invariants.h"
#include "tests/unit/support/records.h"
#include "tests/unit/support/reference_colouring.h"

#include <vector>

namespace {

const char* const extensions[] = {"cpp", "js", "py", "java", "txt", "", "PY", "h"};

std::vector<std::string> splitAtLineFeeds(const std::string& text) {
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\n') {
            lines.emplace_back();
        } else {
            lines.back() += c;
        }
    }
    return lines;
}

bool sameTables(const TokenTables& a, const TokenTables& b) {
    return a.tokenTexts == b.tokenTexts && a.tokenClasses == b.tokenClasses &&
           a.tokenColumns == b.tokenColumns && a.tokenColours == b.tokenColours &&
           a.pendingToken == b.pendingToken;
}

void checkPass(const char* after) {
    fuzzRequire(std::string("token tables after ") + after, tokenTableFault(documentState.lines));
    const TokenTables passed = tokenTables;
    // The same lines given anew, as a load gives them, and empty tables with the pass told so: a
    // pass that can only start from nothing.
    const std::vector<std::string> lines = documentState.lines;
    tokenTables = TokenTables{};
    forgetColourPassCache();
    documentState.lines = lines;
    recolourDocument();
    fuzzRequire(std::string("the tables after ") + after + " equal a pass from nothing",
                sameTables(passed, tokenTables));
    fuzzRequire(std::string("the tables after ") + after + " equal the plain reference pass",
                sameTables(passed, referenceColouring()));
}

// Puts the caret at (row, col), both taken modulo the document, as after a store.
void placeCaret(std::uint8_t row, std::uint8_t col) {
    DocumentState& d = documentState;
    d.caretRow = row % static_cast<int>(d.lines.size());
    d.editLine = d.lines[static_cast<std::size_t>(d.caretRow)];
    d.caretCol = col % (static_cast<int>(d.editLine.size()) + 1);
}

void store() {
    setLine(documentState.caretRow, documentState.editLine);
}

void edit(std::uint8_t what, std::uint8_t row, std::uint8_t col) {
    placeCaret(row, col);
    DocumentState& d = documentState;
    switch (what % 8) {
    case 0:
        insertNewline();
        break;
    case 1:
    case 2:
        deleteBackward(what % 8 == 2);
        store();
        break;
    case 3:
    case 4:
        deleteForward(what % 8 == 4);
        store();
        break;
    case 5: // a character typed, any byte
        d.editLine.insert(static_cast<std::size_t>(d.caretCol), 1, static_cast<char>(what));
        ++d.caretCol;
        store();
        break;
    case 6: // a quote or a comment start, which change the rest of the line
        d.editLine.insert(static_cast<std::size_t>(d.caretCol), (what & 8) ? "\"" : "//");
        store();
        break;
    case 7: // colouring off across an edit, and on again
        viewState.colouringEnabled = false;
        insertNewline();
        recolourDocument();
        viewState.colouringEnabled = true;
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    InputReader input(data, size);
    const std::uint8_t header = input.byte();
    const int edits = input.byte() % 16;
    std::uint8_t editBytes[16][3];
    for (int e = 0; e < edits; ++e) {
        for (std::uint8_t& b : editBytes[e]) {
            b = input.byte();
        }
    }
    resetAllRecords();
    documentState.lines = splitAtLineFeeds(input.rest());
    documentState.editLine = documentState.lines[0];
    documentState.fileExtension = extensions[header % std::size(extensions)];
    setLanguage(documentState.fileExtension);
    viewState.lightTheme = (header & 0x80) != 0;
    viewState.colouringEnabled = true;

    recolourDocument();
    checkPass("the first pass");
    for (int e = 0; e < edits; ++e) {
        edit(editBytes[e][0], editBytes[e][1], editBytes[e][2]);
        recolourDocument();
        checkPass("an edit");
    }
    return 0;
}

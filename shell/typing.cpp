/*
 * Typed text goes into editLine first and reaches the stored lines only in storeAndRecolour, so
 * the scroll rules run while lines[caretRow] still holds the old text.
 */
#include "shell/typing.h"

#include "colouring/colour_pass.h"
#include "document/scroll_rules.h"
#include "raster/bitmap_font.h"
#include "raster/text_drawing.h"
#include "state/document_state.h"

namespace {

constexpr int spacesPerTab = 4;

void typeSpaces(int count) {
    insertAtCaret(std::string(static_cast<std::size_t>(count), ' '));
    scrollRightToFitCaretCell();
    storeAndRecolour();
}

} // namespace

void typeCharacter(char c) {
    if (findChar(bitmapFont.fontCharset, c) < 0) {
        return;
    }
    insertAtCaret(std::string(1, c));
    scrollRightOneStep();
    storeAndRecolour();
}

void typeSpace() {
    typeSpaces(1);
}

void typeTab() {
    typeSpaces(spacesPerTab);
}

void insertAtCaret(const std::string& text) {
    // Needs 0 <= caretCol <= editLine.size(). With "ab" and caretCol 1, four spaces leave caretCol
    // at 5, just before the "b".
    documentState.editLine.insert(static_cast<std::size_t>(documentState.caretCol), text);
    documentState.caretCol += static_cast<int>(text.size());
}

void storeAndRecolour() {
    setLine(documentState.caretRow, documentState.editLine);
    recolourDocument();
}

#include "tests/unit/support/editor_actions.h"

#include "colouring/colour_pass.h"
#include "colouring/language_tables.h"
#include "colouring/token_tables.h"
#include "document/caret_moves.h"
#include "document/editing_keys.h"
#include "document/scroll_rules.h"
#include "state/document_state.h"
#include "state/program_state.h"

#include <algorithm>

namespace {

void store() {
    setLine(documentState.caretRow, documentState.editLine);
}

} // namespace

void typeCharacter(char c) {
    recolourDocument();
    documentState.editLine.insert(static_cast<std::size_t>(documentState.caretCol), 1, c);
    ++documentState.caretCol;
    store();
    recolourDocument();
}

void pressEnter() {
    insertNewline();
    recolourDocument();
}

void pressBackspace(bool withCtrl) {
    deleteBackward(withCtrl);
    store();
    recolourDocument();
}

void pressDelete(bool withCtrl) {
    deleteForward(withCtrl);
    store();
    recolourDocument();
}

void pressUp() {
    moveCaretUp();
    recolourDocument();
}

void pressDown() {
    moveCaretDown();
    recolourDocument();
}

void pasteText(const std::string& text) {
    documentState.editLine.insert(static_cast<std::size_t>(documentState.caretCol), text);
    documentState.caretCol += static_cast<int>(text.size());
}

void toggleTheme() {
    viewState.lightTheme = !viewState.lightTheme;
    recolourDocument();
}

void toggleColouring() {
    viewState.colouringEnabled = !viewState.colouringEnabled;
    recolourDocument();
}

void leftDragStep(int x, int y) {
    const int gutter = viewState.showLineNumbers * viewState.gutterWidth;
    moveCaretToPoint(x - gutter + viewState.scrollCol * cellWidth(),
                     static_cast<int>(y + viewState.scrollRow * cellHeight()));
    viewState.blinkCounter = 0;
    recolourDocument();
}

void rightClickCycle(int x, int y) {
    if (!viewState.colouringEnabled) {
        return;
    }
    const int row = static_cast<int>(y / cellHeight() + viewState.scrollRow);
    const int col = (x - viewState.showLineNumbers * (viewState.gutterWidth - 6)) / cellWidth() +
                    viewState.scrollCol;
    if (row < 0 || static_cast<std::size_t>(row) >= tokenTables.tokenTexts.size()) {
        return;
    }
    const auto& texts = tokenTables.tokenTexts[static_cast<std::size_t>(row)];
    const auto& columns = tokenTables.tokenColumns[static_cast<std::size_t>(row)];
    for (std::size_t j = 0; j < texts.size(); ++j) {
        if (columns[2 * j] <= col && col <= columns[2 * j + 1]) {
            const std::string word = texts[j];
            auto& keywords = languageTables.keywords;
            auto& libraryNames = languageTables.libraryNames;
            if (auto at = std::find(libraryNames.begin(), libraryNames.end(), word);
                at != libraryNames.end()) {
                libraryNames.erase(at);
                if (std::find(keywords.begin(), keywords.end(), word) == keywords.end()) {
                    keywords.push_back(word);
                }
            } else if (auto in = std::find(keywords.begin(), keywords.end(), word);
                       in != keywords.end()) {
                keywords.erase(in);
            } else {
                libraryNames.push_back(word);
            }
            recolourDocument();
            return;
        }
    }
}

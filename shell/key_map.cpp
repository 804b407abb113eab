// The editing and moving keys come first and take their key with or without Ctrl: Ctrl picks
// the by-word variant of Backspace, Delete, Left and Right and plays no part for the others.
// The Ctrl shortcuts come next; a shortcut key without Ctrl falls through like any other key.
// A key the map takes is never translated, so it produces no character.
#include "shell/key_map.h"

#include "colouring/colour_pass.h"
#include "document/caret_moves.h"
#include "document/editing_keys.h"
#include "document/line_moves.h"
#include "host/input_messages.h"
#include "shell/ctrl_shortcuts.h"
#include "shell/typing.h"
#include "state/program_state.h"

namespace {

// Runs the row of the editing and moving keys; false when key is none of them.
bool runEditingKey(unsigned key) {
    switch (key) {
    case vkControl:
        return true;
    case vkReturn:
        insertNewline(); // stores both halves itself
        recolourDocument();
        return true;
    case vkSpace:
        typeSpace();
        return true;
    case vkTab:
        typeTab();
        return true;
    case vkBack:
        deleteBackward(isCtrlHeld());
        storeAndRecolour();
        return true;
    case vkDelete:
        deleteForward(isCtrlHeld());
        storeAndRecolour();
        return true;
    case vkUp:
        moveCaretUp();
        recolourDocument();
        return true;
    case vkDown:
        moveCaretDown();
        recolourDocument();
        return true;
    case vkLeft:
        moveCaretLeft(isCtrlHeld());
        return true;
    case vkRight:
        moveCaretRight(isCtrlHeld());
        return true;
    default:
        return false;
    }
}

} // namespace

bool handleKeyDown(WindowHandle window, unsigned key) {
    viewState.blinkCounter = 0;
    if (runEditingKey(key) || runCtrlShortcut(window, key)) {
        return false;
    }
    recolourDocument();
    return true;
}

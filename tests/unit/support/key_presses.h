#pragma once

#include "colouring/colour_pass_cache.h"
#include "colouring/token_tables.h"
#include "host/input_messages.h"
#include "shell/main_loop.h"
#include "state/document_state.h"
#include "tests/unit/support/fake_host.h"

// Keys and characters handed to the main loop's real message handler, as the Win32 edge hands
// them over. Both give true when the edge must translate and dispatch the message.

inline WindowHandle const keyboardWindow = reinterpret_cast<WindowHandle>(0x4b4d);

inline bool pressKey(unsigned key, bool ctrl = false) {
    fakeHost.ctrlHeld = ctrl;
    return handleLoopMessage(keyboardWindow, wmKeyDown, key, 0);
}

inline bool typeKey(char c) {
    return handleLoopMessage(keyboardWindow, wmChar, static_cast<unsigned char>(c), 0);
}

// Colour passes are seen through the token tables: forget them, run a message with colouring
// on, and a pass has run when every stored line has its entry again.
inline void forgetColourPass() {
    tokenTables = TokenTables{};
    forgetColourPassCache();
}

inline bool colourPassRan() {
    return !tokenTables.tokenTexts.empty() &&
           tokenTables.tokenTexts.size() == documentState.lines.size();
}

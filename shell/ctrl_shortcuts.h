#pragma once

#include "host/host.h"

// The thirteen shortcuts at the end of the key map: Ctrl with O (open a document), F (open a
// font), S (save), V (paste), H, T, L, K, R, G (the view switches), J (the sound), and the
// main keyboard's plus and minus keys (zoom).

// Runs the shortcut of key when key is one of them and Ctrl is held; true then. Ctrl is asked
// only once the key has matched. Without Ctrl the same keys are left to the caller.
bool runCtrlShortcut(WindowHandle window, unsigned key);

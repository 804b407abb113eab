#pragma once

#include "host/host.h"

// WM_KEYDOWN: the key map, a chain of tests in a fixed order in which the first match decides.
// Every press restarts the caret blink. True when the map does not take the key: it has run a
// colour pass, and the edge must translate and dispatch the message, which is what turns a
// character key into a typed character.
bool handleKeyDown(WindowHandle window, unsigned key);

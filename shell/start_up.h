#pragma once

#include "host/host.h"

// What the entry point does once the window and its device context exist, before the main
// loop: the font, a document of one empty line, the loop's counters, and the file named on
// the command line. False, after telling the user, when the font cannot be loaded: there is
// no font to fall back on, so the editor cannot run.
bool startUp(WindowHandle hwnd, const char* lpCmdLine);

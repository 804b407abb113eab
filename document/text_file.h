#pragma once

#include "host/host.h"

#include <string>

// Reads the file into the document and makes it the current one; false (after telling the
// user) when it cannot be opened, and then nothing has changed.
bool loadFile(WindowHandle hwnd, const std::string& path);

// Stores the edit line, then writes the document to path.
void saveFile(WindowHandle hwnd, std::string path);

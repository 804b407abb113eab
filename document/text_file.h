#pragma once

#include "document/line_reader.h"
#include "host/host.h"

#include <string>

// Reads the file into the document and makes it the current one; false (after telling the
// user why) when it cannot be opened or read, or holds more lines or a longer line than the
// caret's int row and column can index, or does not fit in memory; then nothing has changed.
bool loadFile(WindowHandle hwnd, const std::string& path);

// loadFile with other limits than the caret's; the tests use small ones.
bool loadFileWithin(WindowHandle hwnd, const std::string& path, const LineLimits& limits);

// Stores the edit line, then writes the document to path.
void saveFile(WindowHandle hwnd, std::string path);

#pragma once

#include <cstddef>
#include <string>

// The text of a locked clipboard block: its bytes up to the first NUL, never past size, so a
// block without a terminator is not read beyond its end.
std::string textOfClipboardBlock(const char* data, std::size_t size);

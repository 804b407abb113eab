#pragma once

#include <string>
#include <string_view>
#include <vector>

// The byte format of document files, applied by our own code so that every platform reads and
// writes the same bytes.

// The document held by bytes, read all at once by the rules of LineReader (line_reader.h).
std::vector<std::string> linesFromBytes(std::string_view bytes);

// The file bytes of lines: every line followed by CR LF, an LF inside a line as CR LF unless a
// CR stands right before it in the line (then the pair is written as it stands), nothing else
// translated.
std::string bytesFromLines(const std::vector<std::string>& lines);

// The same bytes a part at a time: appends to bytes those of lines from first on, stopping after
// the line that brings bytes to at least limit; returns the first line not appended.
std::size_t appendFileBytes(const std::vector<std::string>& lines, std::size_t first,
                            std::string& bytes, std::size_t limit);

#pragma once

#include "document/line_reader.h"

#include <string>
#include <vector>

// A text file read into a document's lines, or why it was not.

enum class FileLinesOutcome { Read, NotOpened, ReadFailed, TooLarge };

struct FileLines {
    FileLinesOutcome outcome;
    std::vector<std::string> lines; // when Read: at least one
};

// Memory running out while the lines are built comes out as the exception it is.
FileLines readFileLines(const std::string& path, const LineLimits& limits);

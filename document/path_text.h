#pragma once

#include <string>

// What the text of a path says, read as the system reads a path, without asking the system.

// The folder that holds the file path names: the text before the last '\' or '/'; the root
// itself for a file in the root ("\" or "C:\"); the drive ("C:") for a drive-relative name;
// "." for a bare name.
std::string folderOf(const std::string& path);

// A name the system would cut at a NUL, which names another file, or an empty one.
bool isRejectedName(const std::string& path);

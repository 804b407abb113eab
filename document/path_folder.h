#pragma once

#include <string>

// The folder that holds the file path names, read from the text alone as the system reads a
// path: the text before the last '\' or '/'; the root itself for a file in the root ("\" or
// "C:\"); the drive ("C:") for a drive-relative name; "." for a bare name.
std::string folderOf(const std::string& path);

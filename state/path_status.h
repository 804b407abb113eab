#pragma once

#include <string>

// What a path names, asked with the same narrow path the file streams open, so that a name in
// the system's code page means one file to both.

bool isDirectory(const std::string& path);

#pragma once

#include <filesystem>
#include <string>

// A new, empty folder under the system's temp folder. Its name is random, so that test runs
// at the same time (two builds, two checkouts on one machine) never share one. The caller
// removes it.
std::filesystem::path makeScratchFolder(const std::string& prefix);

void writeBytesTo(const std::filesystem::path& path, const std::string& bytes);
std::string readBytesOf(const std::filesystem::path& path);

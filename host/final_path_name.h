#pragma once

#include <string>

// A final path name as the system gives it, "\\?\C:\dir\file" or "\\?\UNC\server\share\file",
// in the form that the narrow calls and the user know: "C:\dir\file", "\\server\share\file".
// Any other text is given back as it stands.
std::string withoutLongPathPrefix(const std::string& finalName);

#pragma once

#include <string>

// The one path on the command line (the text after the program name), or "" for none.
// Leading blanks are dropped. A path in double quotes, as Explorer passes it for "Open with"
// and for a file dropped on the program, is the text between the quotes; any other text is
// one path as it stands, blanks inside and at the end included.
std::string commandLinePath(const char* lpCmdLine);

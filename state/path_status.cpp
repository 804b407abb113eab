#include "state/path_status.h"

#include <sys/stat.h>

// stat rather than std::filesystem: on Windows a filesystem path converts narrow text with the
// runtime's locale, not the code page that fopen uses, and throws on bytes it cannot convert.

bool isDirectory(const std::string& path) {
    struct stat status;
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

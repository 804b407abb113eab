#include "document/path_text.h"

namespace {

bool startsWithDrive(const std::string& path) {
    return path.size() >= 2 && path[1] == ':';
}

} // namespace

std::string folderOf(const std::string& path) {
    const std::size_t separator = path.find_last_of("\\/");
    if (separator == std::string::npos) {
        // "C:notes.txt" lies in the current folder of drive C, which "." may not be on.
        return startsWithDrive(path) ? path.substr(0, 2) : ".";
    }
    const bool inRoot = separator == 0 || (separator == 2 && startsWithDrive(path));
    return path.substr(0, inRoot ? separator + 1 : separator);
}

bool isRejectedName(const std::string& path) {
    return path.empty() || path.find('\0') != std::string::npos;
}

#include "host/final_path_name.h"

#include <string_view>

std::string withoutLongPathPrefix(const std::string& finalName) {
    constexpr std::string_view longPrefix = "\\\\?\\";
    constexpr std::string_view shareSuffix = "UNC\\";
    const std::string_view name = finalName;
    if (name.substr(0, longPrefix.size()) != longPrefix) {
        return finalName;
    }
    const std::string_view rest = name.substr(longPrefix.size());
    if (rest.substr(0, shareSuffix.size()) == shareSuffix) {
        return "\\\\" + std::string(rest.substr(shareSuffix.size()));
    }
    return std::string(rest);
}

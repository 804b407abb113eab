/*
 * Copies the text out of a raw memory block into an owned string; a null block gives an empty one.
 */
#include "host/clipboard_block.h"

#include <cstring>

std::string textOfClipboardBlock(const char* data, std::size_t size) {
    if (data == nullptr) {
        return {};
    }
    const void* nul = std::memchr(data, '\0', size);
    const std::size_t length =
        nul != nullptr ? static_cast<std::size_t>(static_cast<const char*>(nul) - data) : size;
    return std::string(data, length);
}

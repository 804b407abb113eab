// Writes the program's icon and its embedded sound, which the resource script builds into the
// exe: make_resources ICON_FILE WAVE_FILE.

#include "resources/icon_drawing.h"
#include "resources/icon_file.h"
#include "resources/sound_synthesis.h"
#include "resources/wave_file.h"

#include <cstdint>
#include <fstream>
#include <iostream>
#include <vector>

namespace {

// Replaces an existing file and returns false if opening, writing or closing fails.
bool writeBytes(const char* path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    // Closing flushes buffered bytes and can fail itself. Stream errors persist, so the single
    // check after it also covers the open and the write.
    file.close();
    if (!file) {
        std::cerr << "make_resources: cannot write " << path << "\n";
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_resources ICON_FILE WAVE_FILE\n";
        return 2;
    }
    std::vector<IconImage> images;
    for (int size : iconSizes) {
        images.push_back(drawIcon(size));
    }
    const auto sound = synthesiseArpeggio(embeddedSoundFormat, embeddedSoundSeconds);
    // The icon goes first; if it fails, the wave file is not attempted. The exit code is 1 for a
    // failed write and 2 for wrong arguments.
    const bool written = writeBytes(argv[1], iconFile(images)) &&
                         writeBytes(argv[2], waveFile(embeddedSoundFormat, sound));
    return written ? 0 : 1;
}

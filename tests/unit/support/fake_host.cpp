#include "tests/unit/support/fake_host.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>

FakeHost fakeHost;

bool showMessageBox(WindowHandle owner, const std::string& text, const std::string& title,
                    MessageBoxButtons buttons) {
    fakeHost.messageBoxes.push_back({owner, text, title, buttons});
    return fakeHost.messageBoxAnswersOk;
}

void setWindowCaption(WindowHandle, const std::string& caption) {
    fakeHost.captions.push_back(caption);
}

std::string readClipboardText() {
    ++fakeHost.clipboardReads;
    return fakeHost.clipboardText;
}

std::string chooseFileToOpen(WindowHandle owner) {
    ++fakeHost.openDialogs;
    fakeHost.openDialogOwner = owner;
    return fakeHost.openDialogPath;
}

void playEmbeddedSound() {
    ++fakeHost.soundsPlayed;
}

bool isCtrlHeld() {
    ++fakeHost.ctrlQueries;
    return fakeHost.ctrlHeld;
}

std::uint32_t* allocatePixels(std::size_t count) {
    if (count == 0 || fakeHost.failAllocation) {
        return nullptr;
    }
    auto* pixels = static_cast<std::uint32_t*>(std::calloc(count, sizeof(std::uint32_t)));
    fakeHost.livePixelBlocks.push_back(pixels);
    fakeHost.mostLivePixelBlocks =
        std::max(fakeHost.mostLivePixelBlocks, fakeHost.livePixelBlocks.size());
    return pixels;
}

void releasePixels(std::uint32_t* pixels) {
    auto& live = fakeHost.livePixelBlocks;
    live.erase(std::remove(live.begin(), live.end(), pixels), live.end());
    std::free(pixels);
}

bool writeFilePieces(const std::string& path, const std::function<std::string_view()>& nextPiece) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        return false;
    }
    for (std::string_view piece = nextPiece(); !piece.empty(); piece = nextPiece()) {
        if (fakeHost.failWrite) {
            out.write(piece.data(), static_cast<std::streamsize>(piece.size() / 2));
            return false;
        }
        out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
    }
    out.flush();
    return static_cast<bool>(out);
}

bool replaceFile(const std::string& source, const std::string& target) {
    if (fakeHost.failReplace) {
        return false;
    }
    return std::rename(source.c_str(), target.c_str()) == 0;
}

bool removeFile(const std::string& path) {
    return std::remove(path.c_str()) == 0;
}

bool isReadOnlyFile(const std::string& path) {
    const auto& readOnly = fakeHost.readOnlyFiles;
    return std::find(readOnly.begin(), readOnly.end(), path) != readOnly.end();
}

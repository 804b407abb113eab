/*
 * Answers the editor's platform calls from the one global fakeHost, where a test sets answers and
 * faults beforehand and reads the records afterwards. Dialogs, clipboard, sound and mouse are only
 * simulated, while pixel blocks are real heap memory and the file calls act on real files. A save
 * can be made to fail at its temporary file, write, flush or replacement, and a read at a chosen
 * byte. Nothing here resets the recorded calls, so they build up until a test does.
 */
#include "tests/unit/support/fake_host.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <stdexcept>

FakeHost fakeHost;

// One answer serves all boxes until a test changes messageBoxAnswersOk.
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

// A null command line becomes "", since a std::string can't be built from a null pointer.
CodePageName commandLineName(const char* lpCmdLine) {
    return {lpCmdLine == nullptr ? "" : lpCmdLine, fakeHost.commandLineFits};
}

CodePageName chooseFileToOpen(WindowHandle owner) {
    ++fakeHost.openDialogs;
    fakeHost.openDialogOwner = owner;
    return {fakeHost.openDialogPath, fakeHost.openDialogPathFits};
}

void playEmbeddedSound() {
    ++fakeHost.soundsPlayed;
}

bool isCtrlHeld() {
    ++fakeHost.ctrlQueries;
    return fakeHost.ctrlHeld;
}

void captureMouse(WindowHandle window) {
    fakeHost.mouseCaptureCalls.push_back("capture");
    fakeHost.mouseCaptureOwner = window;
}

// mouseCaptureOwner keeps the window of the last capture; the release shows only in the list of
// calls.
void releaseMouseCapture() {
    fakeHost.mouseCaptureCalls.push_back("release");
}

std::uint32_t* allocatePixels(std::size_t count) {
    if (count == 0 || fakeHost.failAllocation) {
        return nullptr;
    }
    // calloc zeroes the block, so a new buffer starts with every pixel 0. The caller owns it until
    // releasePixels.
    auto* pixels = static_cast<std::uint32_t*>(std::calloc(count, sizeof(std::uint32_t)));
    fakeHost.livePixelBlocks.push_back(pixels);
    // The peak is taken right after the block is added: holding an old buffer while allocating its
    // successor counts as 2, releasing the old one first as 1.
    fakeHost.mostLivePixelBlocks =
        std::max(fakeHost.mostLivePixelBlocks, fakeHost.livePixelBlocks.size());
    return pixels;
}

// A block leaves the live list before it is freed, so whatever remains in the list was never
// released. Null is harmless to free.
void releasePixels(std::uint32_t* pixels) {
    auto& live = fakeHost.livePixelBlocks;
    live.erase(std::remove(live.begin(), live.end(), pixels), live.end());
    std::free(pixels);
}

namespace {

// The limit applies to the absolute form, so a short relative name in a deep folder can fail. With
// pathLimit 260, 259 characters pass and 260 do not. A path that can't be made absolute is refused
// too.
bool withinPathLimit(const std::string& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return !error && absolute.string().size() < fakeHost.pathLimit;
}

// Like GetTempFileNameA: a prefix of three letters and a number, in the folder given.
constexpr const char* temporaryPrefix = "tsv";
constexpr unsigned temporaryNumbers = 0xFFFF;

} // namespace

// The folder is recorded before any failure, so failed attempts are counted as well. On success
// the file exists, empty and closed, and the caller has to replace or remove it.
std::string createTemporaryFile(const std::string& folder) {
    fakeHost.temporaryFolders.push_back(folder);
    if (fakeHost.failTemporaryFile) {
        return {};
    }
    for (unsigned number = 1; number <= temporaryNumbers; ++number) {
        char name[16];
        std::snprintf(name, sizeof name, "%s%04X.tmp", temporaryPrefix, number);
        const std::string path = folder + "/" + name;
        // Every number prints as four hex digits, so all names are equally long and a later number
        // could not fit either.
        if (!withinPathLimit(path)) {
            return {};
        }
        // "x": created only if no file has the name, as the system's call does.
        if (std::FILE* file = std::fopen(path.c_str(), "wx")) {
            std::fclose(file);
            return path;
        }
        // Only a name already taken is worth another number; a missing folder, for example, would
        // fail for all of them.
        if (errno != EEXIST) {
            return {};
        }
    }
    return {};
}

// Pulls pieces until an empty one marks the end. The old content is lost as soon as the file
// opens, and a failure leaves the bytes written so far in place.
bool writeFilePieces(const std::string& path, const std::function<std::string_view()>& nextPiece) {
    if (!withinPathLimit(path)) {
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        return false;
    }
    long long written = 0;
    for (std::string_view piece = nextPiece(); !piece.empty(); piece = nextPiece()) {
        const auto size = static_cast<long long>(piece.size());
        // Bytes of this piece that still get through. With failWriteAtByte 5 and pieces of 4, the
        // first gives 5 and is written whole; the second gives 1, so one byte is written and the
        // call fails.
        const long long failAt = fakeHost.failWriteAtByte - written;
        if (fakeHost.failWriteAtByte >= 0 && failAt < size) {
            out.write(piece.data(), static_cast<std::streamsize>(failAt));
            return false;
        }
        out.write(piece.data(), static_cast<std::streamsize>(size));
        written += size;
    }
    out.flush();
    // Buffered bytes may fail only when flushed, so the stream is judged after the flush.
    return static_cast<bool>(out) && !fakeHost.failFlush;
}

// Gives the file at the end of a chain of links, or path itself when a link can't be read or leads
// to nothing. A ring of links ends after mostLinks steps.
std::string fileBehindPath(const std::string& path) {
    // Links are followed as the system follows them, each relative to the folder it lies in.
    constexpr int mostLinks = 40;
    std::error_code error;
    std::filesystem::path file = path;
    for (int link = 0; link < mostLinks && std::filesystem::is_symlink(file, error); ++link) {
        const std::filesystem::path next = std::filesystem::read_symlink(file, error);
        if (error) {
            return path;
        }
        file = next.is_absolute() ? next : file.parent_path() / next;
    }
    return std::filesystem::exists(file, error) ? file.string() : path;
}

// The scripted failure is tested before the rename, so neither file is touched.
bool replaceFile(const std::string& source, const std::string& target) {
    if (fakeHost.failReplace || !withinPathLimit(source) || !withinPathLimit(target)) {
        return false;
    }
    return std::rename(source.c_str(), target.c_str()) == 0;
}

bool removeFile(const std::string& path) {
    return withinPathLimit(path) && std::remove(path.c_str()) == 0;
}

// Compares the path text with the scripted list; the real file's permissions play no part.
bool isReadOnlyFile(const std::string& path) {
    const auto& readOnly = fakeHost.readOnlyFiles;
    return std::find(readOnly.begin(), readOnly.end(), path) != readOnly.end();
}

namespace {

// The first byte at or after from where one of the read faults strikes, or -1.
long long firstReadFault(long long from) {
    long long first = -1;
    for (long long at :
         {fakeHost.failReadAtByte, fakeHost.outOfMemoryAtByte, fakeHost.lengthErrorAtByte}) {
        // Faults at -1 are unset and fall out here because from is never negative. With faults at
        // 10, -1 and 4, a start of 0 gives 4.
        if (at >= from && (first < 0 || at < first)) {
            first = at;
        }
    }
    return first;
}

// Returns normally when the fault is failReadAtByte, which the caller then reports as Failed.
void strikeReadFault(long long at) {
    if (at == fakeHost.outOfMemoryAtByte) {
        throw std::bad_alloc();
    }
    if (at == fakeHost.lengthErrorAtByte) {
        throw std::length_error("the fake host's read");
    }
}

} // namespace

FileReading readFilePieces(const std::string& path,
                           const std::function<bool(std::string_view)>& take) {
    // The entry is added before the open, so a file that can't be opened is recorded with 0 bytes.
    long long& handedOver = fakeHost.bytesReadPerFile.emplace_back(0);
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return FileReading::NotOpened;
    }
    std::string buffer(fakeHost.readPieceBytes, '\0');
    const auto finish = [&](FileReading reading) {
        std::fclose(file);
        return reading;
    };
    for (;;) {
        std::size_t wanted = buffer.size();
        const long long fault = firstReadFault(handedOver);
        // Cuts the read short so that it ends just before the fault. With pieces of 4 and a fault
        // at byte 6, the reads are 4 and then 2 bytes.
        if (fault >= 0 && fault - handedOver < static_cast<long long>(wanted)) {
            wanted = static_cast<std::size_t>(fault - handedOver);
        }
        const std::size_t done = std::fread(buffer.data(), 1, wanted, file);
        // A short read means either an error or the end of the file, and only ferror tells them
        // apart.
        if (done < wanted && std::ferror(file)) {
            return finish(FileReading::Failed);
        }
        if (done > 0) {
            handedOver += static_cast<long long>(done);
            bool wantsMore = false;
            try {
                wantsMore = take(std::string_view(buffer.data(), done));
            } catch (...) {
                // An exception from take passes on to the caller, but the file must be closed
                // first.
                std::fclose(file);
                throw;
            }
            if (!wantsMore) {
                return finish(FileReading::Stopped);
            }
        }
        // Reached only if take wanted more, so a reader that stops earlier never meets the fault.
        // The file is closed first because strikeReadFault may throw.
        if (fault >= 0 && handedOver == fault) {
            std::fclose(file);
            strikeReadFault(fault);
            return FileReading::Failed;
        }
        if (done < wanted) {
            return finish(FileReading::Complete);
        }
    }
}

// Gives -1 when the size can't be read, which keeps a missing file apart from an empty one.
std::int64_t fileSizeOf(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    return error ? -1 : static_cast<std::int64_t>(size);
}

#include <windows.h>

#include "host/clipboard_block.h"
#include "host/host.h"

#include <mmsystem.h>

#include <algorithm>

namespace {

HWND toWindow(WindowHandle window) {
    return static_cast<HWND>(window);
}

constexpr WORD soundResourceId = 16;

// GetTempFileNameA takes at most three characters of it.
constexpr const char* temporaryPrefix = "tsv";

} // namespace

bool showMessageBox(WindowHandle owner, const std::string& text, const std::string& title,
                    MessageBoxButtons buttons) {
    const UINT type = buttons == MessageBoxButtons::OkCancel ? MB_OKCANCEL : MB_OK;
    return MessageBoxA(toWindow(owner), text.c_str(), title.c_str(), type) == IDOK;
}

void setWindowCaption(WindowHandle window, const std::string& caption) {
    SetWindowTextA(toWindow(window), caption.c_str());
}

std::string readClipboardText() {
    if (!OpenClipboard(nullptr)) {
        return {};
    }
    std::string text;
    if (HANDLE handle = GetClipboardData(CF_TEXT)) {
        if (const void* data = GlobalLock(handle)) {
            text = textOfClipboardBlock(static_cast<const char*>(data), GlobalSize(handle));
            GlobalUnlock(handle);
        }
    }
    CloseClipboard();
    return text;
}

std::string chooseFileToOpen(WindowHandle owner) {
    char path[260] = {};
    OPENFILENAMEA dialog = {};
    // The full structure, with its last three fields: a dialog given another size fails.
    dialog.lStructSize = sizeof(OPENFILENAMEA);
    dialog.hwndOwner = toWindow(owner);
    dialog.lpstrFilter = "All\0*.*\0Text\0*.TXT\0";
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = path;
    dialog.nMaxFile = sizeof(path);
    dialog.Flags = OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
    if (GetOpenFileNameA(&dialog) != TRUE) {
        return {};
    }
    return std::string(path);
}

void playEmbeddedSound() {
    PlaySoundA(MAKEINTRESOURCEA(soundResourceId), GetModuleHandleA(nullptr),
               SND_RESOURCE | SND_ASYNC);
}

bool isCtrlHeld() {
    return GetKeyState(VK_CONTROL) < 0;
}

std::uint32_t* allocatePixels(std::size_t count) {
    if (count == 0) {
        return nullptr;
    }
    return static_cast<std::uint32_t*>(VirtualAlloc(nullptr, count * sizeof(std::uint32_t),
                                                    MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
}

void releasePixels(std::uint32_t* pixels) {
    if (pixels != nullptr) {
        VirtualFree(pixels, 0, MEM_RELEASE);
    }
}

std::string createTemporaryFile(const std::string& folder) {
    char path[MAX_PATH] = {};
    // With 0 for the number, the call picks a name that no file has and creates the file, so
    // no other program can take the name between the choice and the write.
    if (GetTempFileNameA(folder.c_str(), temporaryPrefix, 0, path) == 0) {
        return {};
    }
    return std::string(path);
}

bool writeFilePieces(const std::string& path, const std::function<std::string_view()>& nextPiece) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    bool written = true;
    for (std::string_view piece = nextPiece(); written && !piece.empty(); piece = nextPiece()) {
        std::size_t offset = 0;
        while (written && offset < piece.size()) {
            const DWORD chunk =
                static_cast<DWORD>(std::min<std::size_t>(piece.size() - offset, 1u << 30));
            DWORD done = 0;
            written =
                WriteFile(file, piece.data() + offset, chunk, &done, nullptr) && done == chunk;
            offset += done;
        }
    }
    written = written && FlushFileBuffers(file);
    return CloseHandle(file) && written;
}

bool replaceFile(const std::string& source, const std::string& target) {
    return MoveFileExA(source.c_str(), target.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

bool removeFile(const std::string& path) {
    return DeleteFileA(path.c_str()) != 0;
}

bool isReadOnlyFile(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

namespace {

constexpr DWORD readPieceBytes = 1u << 20;

// Closes the file also when take throws (memory running out while it keeps a piece).
struct ReadHandle {
    HANDLE handle;
    ~ReadHandle() {
        if (handle != INVALID_HANDLE_VALUE) {
            CloseHandle(handle);
        }
    }
};

} // namespace

FileReading readFilePieces(const std::string& path,
                           const std::function<bool(std::string_view)>& take) {
    std::string buffer(readPieceBytes, '\0');
    // The sharing of the runtime's fopen: other programs may go on reading and writing it.
    const ReadHandle file{CreateFileA(path.c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_SEQUENTIAL_SCAN, nullptr)};
    if (file.handle == INVALID_HANDLE_VALUE) {
        return FileReading::NotOpened;
    }
    for (;;) {
        DWORD done = 0;
        if (!ReadFile(file.handle, buffer.data(), readPieceBytes, &done, nullptr)) {
            return FileReading::Failed;
        }
        if (done == 0) {
            return FileReading::Complete;
        }
        if (!take(std::string_view(buffer.data(), done))) {
            return FileReading::Stopped;
        }
    }
}

std::int64_t fileSizeOf(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) {
        return -1;
    }
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) |
                                     data.nFileSizeLow);
}

#include <windows.h>

#include "host/clipboard_block.h"
#include "host/final_path_name.h"
#include "host/host.h"

#include <mmsystem.h>

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>

namespace {

HWND toWindow(WindowHandle window) {
    return static_cast<HWND>(window);
}

constexpr WORD soundResourceId = 16;

// GetTempFileNameA takes at most three characters of it.
constexpr const char* temporaryPrefix = "tsv";

std::wstring wideOf(std::string_view narrow) {
    if (narrow.empty()) {
        return {};
    }
    const int size = static_cast<int>(narrow.size());
    const int length = MultiByteToWideChar(CP_ACP, 0, narrow.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_ACP, 0, narrow.data(), size, wide.data(), length);
    return wide;
}

// A character that the code page lacks becomes its default character ('?'), not a look-alike.
std::string narrowOf(std::wstring_view wide) {
    if (wide.empty()) {
        return {};
    }
    // UTF-8 holds every character and takes no flags.
    const DWORD flags = GetACP() == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS;
    const int size = static_cast<int>(wide.size());
    const int length =
        WideCharToMultiByte(CP_ACP, flags, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_ACP, flags, wide.data(), size, narrow.data(), length, nullptr, nullptr);
    return narrow;
}

// The full name of path, which the current folder completes, in the characters it stands for.
std::wstring fullWideNameOf(const std::string& path) {
    const std::wstring name = wideOf(path);
    const DWORD length = GetFullPathNameW(name.c_str(), 0, nullptr, nullptr);
    if (length == 0) {
        return name;
    }
    std::wstring full(length, L'\0');
    const DWORD written = GetFullPathNameW(name.c_str(), length, full.data(), nullptr);
    if (written == 0 || written >= length) {
        return name;
    }
    full.resize(written);
    return full;
}

// The name fits when its narrow text reads back as the very same characters.
CodePageName nameInCodePage(std::wstring_view wide) {
    std::string text = narrowOf(wide);
    const bool fits = wideOf(text) == wide;
    return {std::move(text), fits};
}

// The command line after the program name, as the runtime library's start-up code takes
// lpCmdLine from it: a quoted program name ends at the next quote, any other at a blank.
std::wstring_view argumentsOf(std::wstring_view line) {
    const auto isBlank = [](wchar_t c) { return c == L' ' || c == L'\t'; };
    std::size_t at = 0;
    while (at < line.size() && isBlank(line[at])) {
        ++at;
    }
    if (at < line.size() && line[at] == L'"') {
        const std::size_t closing = line.find(L'"', at + 1);
        at = closing == std::wstring_view::npos ? line.size() : closing + 1;
    }
    while (at < line.size() && !isBlank(line[at])) {
        ++at;
    }
    while (at < line.size() && isBlank(line[at])) {
        ++at;
    }
    return line.substr(at);
}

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
        // The clipboard owns the handle, so the block is only locked while its text is copied, and
        // is not freed here.
        if (const void* data = GlobalLock(handle)) {
            text = textOfClipboardBlock(static_cast<const char*>(data), GlobalSize(handle));
            GlobalUnlock(handle);
        }
    }
    CloseClipboard();
    return text;
}

CodePageName commandLineName(const char* lpCmdLine) {
    const std::string given = lpCmdLine == nullptr ? "" : lpCmdLine;
    const std::wstring whole = GetCommandLineW();
    // lpCmdLine is the end of the system's narrow copy of the command line. Where every
    // character has its byte, that end reads back as the end of the wide line exactly; a
    // look-alike reads back as itself, not as the character it stands for.
    const std::wstring meant = wideOf(given);
    if (meant.size() <= whole.size() &&
        whole.compare(whole.size() - meant.size(), meant.size(), meant) == 0) {
        return {given, true};
    }
    return {nameInCodePage(argumentsOf(whole)).text, false};
}

CodePageName chooseFileToOpen(WindowHandle owner) {
    // The wide dialog: the narrow one would hand over a look-alike for a name that the code
    // page cannot hold.
    wchar_t path[260] = {};
    OPENFILENAMEW dialog = {};
    // The full structure, with its last three fields: a dialog given another size fails.
    dialog.lStructSize = sizeof(OPENFILENAMEW);
    dialog.hwndOwner = toWindow(owner);
    dialog.lpstrFilter = L"All\0*.*\0Text\0*.TXT\0";
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = path;
    dialog.nMaxFile = std::size(path);
    // Without NOCHANGEDIR, browsing moves the current folder, and a relative path of the
    // loaded document would then name a file in the folder last looked into.
    dialog.Flags = OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST | OFN_NOCHANGEDIR;
    if (GetOpenFileNameW(&dialog) != TRUE) {
        return {};
    }
    return nameInCodePage(path);
}

void playEmbeddedSound() {
    PlaySoundA(MAKEINTRESOURCEA(soundResourceId), GetModuleHandleA(nullptr),
               SND_RESOURCE | SND_ASYNC);
}

bool isCtrlHeld() {
    return GetKeyState(VK_CONTROL) < 0;
}

void captureMouse(WindowHandle window) {
    SetCapture(toWindow(window));
}

void releaseMouseCapture() {
    ReleaseCapture();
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
        // MEM_RELEASE needs a size of 0 and the exact address that VirtualAlloc gave.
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
    // Each piece is written out in full before the next is asked for, so nextPiece may reuse one
    // buffer. After a failed write it is still called once more before the loop ends.
    for (std::string_view piece = nextPiece(); written && !piece.empty(); piece = nextPiece()) {
        std::size_t offset = 0;
        while (written && offset < piece.size()) {
            // WriteFile counts in a 32-bit DWORD, so a 3 GiB piece goes out as three chunks of 1
            // GiB.
            const DWORD chunk =
                static_cast<DWORD>(std::min<std::size_t>(piece.size() - offset, 1u << 30));
            DWORD done = 0;
            written =
                WriteFile(file, piece.data() + offset, chunk, &done, nullptr) && done == chunk;
            offset += done;
        }
    }
    written = written && FlushFileBuffers(file);
    // CloseHandle stands first so that the file is closed even when a write has failed.
    return CloseHandle(file) && written;
}

std::string fileBehindPath(const std::string& path) {
    // No access is asked for: the handle serves only to ask for the name of what it opened,
    // and opening follows the links.
    HANDLE file =
        CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return path;
    }
    std::wstring name(MAX_PATH, L'\0');
    constexpr DWORD nameKind = FILE_NAME_NORMALIZED | VOLUME_NAME_DOS;
    DWORD length =
        GetFinalPathNameByHandleW(file, name.data(), static_cast<DWORD>(name.size()), nameKind);
    if (length >= name.size()) {
        // Too small: length is the size that the name needs, its NUL included.
        name.resize(length);
        length = GetFinalPathNameByHandleW(file, name.data(), length, nameKind);
    }
    CloseHandle(file);
    if (length == 0 || length >= name.size()) {
        return path;
    }
    name.resize(length);
    const CodePageName finalName = nameInCodePage(name);
    if (finalName.fitsCodePage) {
        return withoutLongPathPrefix(finalName.text);
    }
    // A folder on the way may have a name the code page lacks (a relative path started there)
    // while path itself still names the file; only a link cannot be written through then.
    const DWORD attributes = GetFileAttributesA(path.c_str());
    const bool isLink =
        attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
    return isLink ? std::string() : path;
}

bool replaceFile(const std::string& source, const std::string& target) {
    // ReplaceFile makes its own temporary beside the file and finds no folder in a relative
    // name (Wine's does not), and a folder on the way may have a name the code page lacks: the
    // full wide names serve both.
    const std::wstring sourceName = fullWideNameOf(source);
    const std::wstring targetName = fullWideNameOf(target);
    constexpr DWORD moveFlags = MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH;
    const DWORD targetAttributes = GetFileAttributesW(targetName.c_str());
    if (targetAttributes == INVALID_FILE_ATTRIBUTES) {
        return MoveFileExW(sourceName.c_str(), targetName.c_str(), moveFlags) != 0;
    }
    // Given to the new file first, since not every ReplaceFile carries them over (Wine's does
    // not). A changed file is due for backup, so the archive attribute is the new file's own.
    constexpr DWORD keptAttributes =
        FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    const DWORD sourceAttributes = GetFileAttributesW(sourceName.c_str());
    if (sourceAttributes == INVALID_FILE_ATTRIBUTES) {
        return false;
    }
    // NORMAL stands only alone.
    const DWORD attributes = (sourceAttributes & ~(keptAttributes | FILE_ATTRIBUTE_NORMAL)) |
                             (targetAttributes & keptAttributes);
    if (!SetFileAttributesW(sourceName.c_str(),
                            attributes == 0 ? FILE_ATTRIBUTE_NORMAL : attributes)) {
        return false;
    }
    // Without the flag that ignores merge errors: a file whose permissions cannot be carried
    // over is not saved at all, rather than saved with other permissions than it had.
    if (ReplaceFileW(targetName.c_str(), sourceName.c_str(), nullptr, 0, nullptr, nullptr) != 0) {
        return true;
    }
    // These two leave the old file gone from its name (deleted or moved aside) with the new one
    // still under its own: it must take the free name now, or the caller would remove the only
    // copy of the text.
    const DWORD error = GetLastError();
    if (error == ERROR_UNABLE_TO_MOVE_REPLACEMENT || error == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2) {
        return MoveFileExW(sourceName.c_str(), targetName.c_str(), moveFlags) != 0;
    }
    return false;
}

bool removeFile(const std::string& path) {
    return DeleteFileA(path.c_str()) != 0;
}

bool isReadOnlyFile(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    // INVALID_FILE_ATTRIBUTES has all its bits set, so without the first test a missing file would
    // count as read-only.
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

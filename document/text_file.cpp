#include "document/text_file.h"

#include "colouring/language_tables.h"
#include "colouring/vocabularies.h"
#include "document/path_folder.h"
#include "document/path_status.h"
#include "document/text_format.h"
#include "state/document_state.h"
#include "state/program_state.h"

#include <algorithm>
#include <fstream>
#include <string_view>

namespace {

bool isRejectedName(const std::string& path) {
    // The system would see only the text before a NUL, which names another file.
    return path.empty() || path.find('\0') != std::string::npos;
}

// The file's bytes; false when it cannot be opened. A read error part-way keeps the lines
// read completely until then.
bool readFileBytes(const std::string& path, std::string& bytes) {
    // On some platforms a directory opens like a file and fails only on the first read.
    if (isRejectedName(path) || isDirectory(path)) {
        return false;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return false;
    }
    // Sized to the file at once where its size can be told; a file that grows meanwhile is read
    // on to its end all the same.
    file.seekg(0, std::ios::end);
    const std::streamoff size = file.tellg();
    file.seekg(0, std::ios::beg);
    if (size > 0 && file) {
        bytes.resize(static_cast<std::size_t>(size));
        file.read(bytes.data(), size);
        bytes.resize(static_cast<std::size_t>(file.gcount()));
    }
    file.clear(file.rdstate() & ~std::ios::failbit & ~std::ios::eofbit);
    char chunk[1 << 16];
    while (file.read(chunk, sizeof chunk) || file.gcount() > 0) {
        bytes.append(chunk, static_cast<std::size_t>(file.gcount()));
    }
    if (file.bad()) {
        const std::size_t lastLineFeed = bytes.rfind('\n');
        bytes.resize(lastLineFeed == std::string::npos ? 0 : lastLineFeed + 1);
    }
    return true;
}

std::string extensionOf(const std::string& path) {
    const std::size_t dot = path.rfind('.');
    return dot == std::string::npos ? path : path.substr(dot + 1);
}

// Files of the built-in languages are coloured from the start.
bool isColouredExtension(const std::string& extension) {
    return std::any_of(
        builtInVocabularies.begin(), builtInVocabularies.end(),
        [&](const Vocabulary& vocabulary) { return vocabulary.extension == extension; });
}

// The file's bytes go out a piece of about this size at a time.
constexpr std::size_t savePieceBytes = std::size_t{1} << 20;

// Writes the whole document to a new file and only then puts it in the place of the file that
// path names, so a failure at any step leaves the old file as it was. Through a link that is the
// file at its end, and the link stays. The new file lies in that file's folder, so that the move
// stays on one volume, and its short name of its own keeps it within the path limit wherever
// the file is.
bool replaceWithLines(const std::string& path, const std::vector<std::string>& lines) {
    if (isRejectedName(path)) {
        return false;
    }
    const std::string target = fileBehindPath(path);
    if (target.empty() || isReadOnlyFile(target)) {
        return false;
    }
    const std::string temporary = createTemporaryFile(folderOf(target));
    if (temporary.empty()) {
        return false;
    }
    std::string piece;
    piece.reserve(savePieceBytes + 4096);
    std::size_t next = 0;
    const auto nextPiece = [&]() -> std::string_view {
        piece.clear();
        next = appendFileBytes(lines, next, piece, savePieceBytes);
        return piece;
    };
    if (writeFilePieces(temporary, nextPiece) && replaceFile(temporary, target)) {
        return true;
    }
    removeFile(temporary);
    return false;
}

} // namespace

bool loadFile(WindowHandle hwnd, const std::string& path) {
    std::string bytes;
    if (!readFileBytes(path, bytes)) {
        showMessageBox(hwnd, "Uh oh, looks like " + path + " does not exist!", "Info",
                       MessageBoxButtons::Ok);
        return false;
    }
    documentState.lines.rebuild(
        [&](std::vector<std::string>& lines) { linesFromBytesInto(bytes, lines); });
    documentState.filePath = path;
    documentState.fileExtension = extensionOf(path);
    setWindowCaption(hwnd, "Tessavon - " + path);
    viewState.colouringEnabled = isColouredExtension(documentState.fileExtension);
    setLanguage(documentState.fileExtension);
    documentState.editLine = documentState.lines[0];
    documentState.caretCol = 0;
    documentState.caretRow = 0;
    return true;
}

void saveFile(WindowHandle hwnd, std::string path) {
    setLine(documentState.caretRow, documentState.editLine);
    if (!replaceWithLines(path, documentState.lines)) {
        showMessageBox(hwnd, "Uh oh, could not save " + path + "! Nothing on disk was changed.",
                       "Info", MessageBoxButtons::Ok);
    }
}

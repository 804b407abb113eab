#include "document/text_file.h"

#include "colouring/language_tables.h"
#include "colouring/vocabularies.h"
#include "document/file_lines.h"
#include "document/path_text.h"
#include "document/text_format.h"
#include "state/document_state.h"
#include "state/program_state.h"

#include <algorithm>
#include <limits>
#include <new>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace {

// Lines and columns that the caret's int row and column can index.
constexpr LineLimits editableLines{std::numeric_limits<int>::max(),
                                   std::numeric_limits<int>::max()};

std::string refusalOf(FileLinesOutcome outcome, const std::string& path) {
    switch (outcome) {
    case FileLinesOutcome::ReadFailed:
        return "Uh oh, could not read " + path + "! Nothing was changed.";
    case FileLinesOutcome::TooLarge:
        return "Uh oh, " + path + " is too large to open! Nothing was changed.";
    case FileLinesOutcome::NotOpened:
    case FileLinesOutcome::Read:
        break;
    }
    return "Uh oh, looks like " + path + " does not exist!";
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
    return loadFileWithin(hwnd, path, editableLines);
}

bool loadFileWithin(WindowHandle hwnd, const std::string& path, const LineLimits& limits) {
    std::optional<LanguageTables> tablesBefore;
    try {
        FileLines file = readFileLines(path, limits);
        if (file.outcome != FileLinesOutcome::Read) {
            showMessageBox(hwnd, refusalOf(file.outcome, path), "Info", MessageBoxButtons::Ok);
            return false;
        }
        // Everything that takes memory comes before the first change, so that running out of it
        // leaves the document as it was.
        std::string editLine = file.lines[0];
        std::string filePath = path;
        std::string extension = extensionOf(path);
        const std::string caption = "Tessavon - " + path;
        tablesBefore = languageTables;
        setLanguage(extension);
        const bool coloured = isColouredExtension(extension);

        documentState.lines.rebuild(
            [&](std::vector<std::string>& lines) { lines.swap(file.lines); });
        documentState.filePath = std::move(filePath);
        documentState.fileExtension = std::move(extension);
        documentState.editLine = std::move(editLine);
        documentState.caretCol = 0;
        documentState.caretRow = 0;
        viewState.colouringEnabled = coloured;
        setWindowCaption(hwnd, caption);
        return true;
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {
    }
    if (tablesBefore) {
        languageTables = std::move(*tablesBefore);
    }
    showMessageBox(hwnd, refusalOf(FileLinesOutcome::TooLarge, path), "Info",
                   MessageBoxButtons::Ok);
    return false;
}

void saveFile(WindowHandle hwnd, std::string path) {
    setLine(documentState.caretRow, documentState.editLine);
    if (!replaceWithLines(path, documentState.lines)) {
        showMessageBox(hwnd, "Uh oh, could not save " + path + "! Nothing on disk was changed.",
                       "Info", MessageBoxButtons::Ok);
    }
}

#include "document/file_lines.h"

#include "document/path_text.h"
#include "host/host.h"
#include "state/path_status.h"

namespace {

// Each byte gives at most four characters (a tab) and ends at most one line, so a smaller file
// cannot pass the limits.
bool mayPassLimits(std::int64_t size, const LineLimits& limits) {
    const auto bytes = static_cast<std::uint64_t>(size);
    return size > 0 && (bytes > limits.lineLength / 4 || bytes > limits.lineCount);
}

FileLinesOutcome outcomeOf(FileReading reading, const LineReader& reader) {
    switch (reading) {
    case FileReading::NotOpened:
        return FileLinesOutcome::NotOpened;
    case FileReading::Failed:
        return FileLinesOutcome::ReadFailed;
    case FileReading::Complete:
    case FileReading::Stopped:
        break;
    }
    return reader.tooLarge ? FileLinesOutcome::TooLarge : FileLinesOutcome::Read;
}

FileLinesOutcome readInto(const std::string& path, LineReader& reader) {
    const FileReading reading =
        readFilePieces(path, [&](std::string_view piece) { return takeFileBytes(reader, piece); });
    if (reading == FileReading::Complete || reading == FileReading::Stopped) {
        finishLines(reader);
    }
    return outcomeOf(reading, reader);
}

} // namespace

FileLines readFileLines(const std::string& path, const LineLimits& limits) {
    // On some platforms a directory opens like a file and fails only on the first read.
    if (isRejectedName(path) || isDirectory(path)) {
        return {FileLinesOutcome::NotOpened, {}};
    }
    // A file that may be too large is measured first, so that refusing it takes no memory; the
    // reading that keeps the text holds to the limits all the same, for a file that grew.
    if (mayPassLimits(fileSizeOf(path), limits)) {
        LineReader measure;
        measure.limits = limits;
        measure.keepsText = false;
        const FileLinesOutcome outcome = readInto(path, measure);
        if (outcome != FileLinesOutcome::Read) {
            return {outcome, {}};
        }
    }
    LineReader reader;
    reader.limits = limits;
    const FileLinesOutcome outcome = readInto(path, reader);
    if (outcome != FileLinesOutcome::Read) {
        return {outcome, {}};
    }
    return {outcome, std::move(reader.lines)};
}

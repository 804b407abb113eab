/*
 * Keeps a change log beside the lines, so that a reader holding a mark can catch up step by step.
 * Entry log_[i] leads from version logStart_ + i to the next, so version_ equals logStart_ +
 * log_.size() between calls. Edits of one row extend the log, while replacing the whole contents
 * takes a new identity, which makes earlier marks fail in changesSince.
 */
#include "state/document_lines.h"

namespace {

// Beyond this many changes between two looks, a reader is told to start over; by then redoing
// everything costs about as much as following the changes.
constexpr std::size_t maxLoggedChanges = 4096;

std::uint64_t newIdentity() {
    static std::uint64_t lastIdentity = 0;
    return ++lastIdentity;
}

} // namespace

DocumentLines::DocumentLines() : identity_(newIdentity()) {}

// The copy gets its own identity, since both objects can reach the same version through different
// edits and a shared one would confuse their marks.
DocumentLines::DocumentLines(const DocumentLines& other)
    : lines_(other.lines_), identity_(newIdentity()) {}

DocumentLines::DocumentLines(DocumentLines&& other) noexcept
    : lines_(std::move(other.lines_)), identity_(newIdentity()) {
    // The source's text has been moved away, so marks taken on it must fail too.
    other.startNewHistory();
}

DocumentLines& DocumentLines::operator=(const DocumentLines& other) {
    if (this != &other) {
        lines_ = other.lines_;
        startNewHistory();
    }
    return *this;
}

DocumentLines& DocumentLines::operator=(DocumentLines&& other) noexcept {
    if (this != &other) {
        lines_ = std::move(other.lines_);
        startNewHistory();
        other.startNewHistory();
    }
    return *this;
}

DocumentLines& DocumentLines::operator=(std::vector<std::string> lines) {
    lines_ = std::move(lines);
    startNewHistory();
    return *this;
}

void DocumentLines::replace(std::size_t row, std::string text) {
    lines_[row] = std::move(text);
    log(LineChange::Kind::Replaced, row);
}

void DocumentLines::insert(std::size_t row, std::string text) {
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(row), std::move(text));
    log(LineChange::Kind::Inserted, row);
}

void DocumentLines::erase(std::size_t row) {
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(row));
    log(LineChange::Kind::Erased, row);
}

bool DocumentLines::changesSince(LinesMark since, std::span<const LineChange>& changes) const {
    if (since.identity != identity_ || since.version < logStart_ || since.version > version_) {
        return false;
    }
    // With logStart_ 10 and version_ 13, a mark at 12 gets the last entry, and one at 13 an empty
    // span. The span points into log_, so use it before the next change or forgetChangesUpTo.
    changes = std::span<const LineChange>(log_).subspan(since.version - logStart_);
    return true;
}

void DocumentLines::forgetChangesUpTo(LinesMark upTo) {
    if (upTo.identity != identity_ || upTo.version <= logStart_ || upTo.version > version_) {
        return;
    }
    log_.erase(log_.begin(), log_.begin() + static_cast<std::ptrdiff_t>(upTo.version - logStart_));
    logStart_ = upTo.version;
}

void DocumentLines::log(LineChange::Kind kind, std::size_t row) {
    if (log_.size() == maxLoggedChanges) {
        // Readers further back start over; the log begins again from here.
        log_.clear();
        logStart_ = version_;
    }
    log_.push_back({kind, row});
    ++version_;
}

void DocumentLines::startNewHistory() {
    identity_ = newIdentity();
    version_ = 0;
    logStart_ = 0;
    log_.clear();
}

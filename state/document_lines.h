#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

// The document's lines, readable like the vector of strings they are, and writable only through
// the few operations below, each of which is logged. A reader that keeps something per line
// (the colour pass) asks for the changes since it last looked instead of comparing every line,
// and since no write can bypass the log, what it keeps cannot go stale.

struct LineChange {
    enum class Kind { Replaced, Inserted, Erased };
    Kind kind;
    std::size_t row;
};

// Where a reader stands in one set of lines' history.
struct LinesMark {
    std::uint64_t identity = 0; // 0 matches no set of lines
    std::uint64_t version = 0;
};

class DocumentLines {
  public:
    DocumentLines();
    DocumentLines(const DocumentLines& other);
    DocumentLines(DocumentLines&& other) noexcept;
    DocumentLines& operator=(const DocumentLines& other);
    DocumentLines& operator=(DocumentLines&& other) noexcept;
    DocumentLines& operator=(std::vector<std::string> lines);
    DocumentLines& operator=(std::initializer_list<std::string> lines) {
        return *this = std::vector<std::string>(lines);
    }

    operator const std::vector<std::string>&() const { return lines_; }
    const std::vector<std::string>& all() const { return lines_; }
    std::size_t size() const { return lines_.size(); }
    bool empty() const { return lines_.empty(); }
    const std::string& operator[](std::size_t row) const { return lines_[row]; }
    std::vector<std::string>::const_iterator begin() const { return lines_.begin(); }
    std::vector<std::string>::const_iterator end() const { return lines_.end(); }

    // Lines replaced whole by fill(lines), which may reuse the old strings' storage.
    template <typename Fill> void rebuild(Fill&& fill) {
        fill(lines_);
        startNewHistory();
    }

    // row < size(); insert also takes row == size().
    void replace(std::size_t row, std::string text);
    void insert(std::size_t row, std::string text);
    void erase(std::size_t row);
    void append(std::string text) { insert(lines_.size(), std::move(text)); }

    LinesMark mark() const { return {identity_, version_}; }

    // The changes made after mark, oldest first; false when they are not known, because these
    // are other lines than the mark's (they were replaced whole) or the log no longer reaches
    // back that far. Then everything may have changed.
    bool changesSince(LinesMark since, std::span<const LineChange>& changes) const;

    // The reader has taken every change up to mark; the log may drop them.
    void forgetChangesUpTo(LinesMark upTo);

    friend bool operator==(const DocumentLines& a, const std::vector<std::string>& b) {
        return a.lines_ == b;
    }
    friend bool operator==(const DocumentLines& a, const DocumentLines& b) {
        return a.lines_ == b.lines_;
    }

  private:
    void log(LineChange::Kind kind, std::size_t row);
    void startNewHistory();

    std::vector<std::string> lines_;
    std::uint64_t identity_ = 0;
    std::uint64_t version_ = 0;
    std::uint64_t logStart_ = 0; // the version before log_[0]
    std::vector<LineChange> log_;
};

#include "colouring/colour_pass.h"

#include "colouring/colour_pass_cache.h"
#include "colouring/token_classifier.h"
#include "colouring/token_tables.h"
#include "colouring/tokenizer.h"
#include "state/document_state.h"
#include "state/program_state.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

// A pass gives the tables a full pass over the current lines would give, but redoes only what
// changed since the last pass. A line's tokens depend on nothing but its text, the comment rules
// of the extension and the operator characters; their classes also on the keywords and library
// names; their colours also on the theme. So the pass keeps what its last pass was made from:
// where it stood in the lines' change log, the comment rules, a classifier built from the
// language tables and the theme. Then:
//   - lines inserted or erased since move their entries along; lines stored since are
//     tokenized again;
//   - other comment rules or operator characters, lines replaced whole (a load), a log that no
//     longer reaches back, or a forgotten cache: every line is tokenized again;
//   - other keywords or library names: only the tokens whose text changed class are reclassed;
//   - another theme: every token is given the colour of its class again.
// The lines tell their changes through their log, which every write to them goes through; the
// comment rules, the language tables and the theme are compared with the copy kept, so none of
// their writers has to tell. The tables are the pass's own: whatever else writes them says so
// through forgetColourPassCache (colour_pass_cache.h), as a pass that followed the log into
// tables of another shape would read and write past their ends.

namespace {

using Palette = std::array<int, 6>;

// Indexed by TokenClass: OperatorChar, Keyword, Numeral, Literal, LibraryName, Plain.
constexpr Palette darkPalette = {0x00FFFF, 0x1166FF, 0xFF00FF, 0xFF00FF, 0x44CC44, 0xEEEEEE};
constexpr Palette lightPalette = {0x00BBEE, 0x1166FF, 0xFF00FF, 0xFF00FF, 0x44CC44, 0x444444};

// Beyond this many inserted or erased lines, moving entries along costs more than starting over.
constexpr std::size_t maxLinesMoved = 32;

struct LastPass {
    bool valid = false;
    LinesMark lines;
    CommentRules comments{true, true};
    bool lightTheme = false;
    TokenClassifier classifier;
};

LastPass lastPass;

void colourRow(std::size_t row, const Palette& palette) {
    const std::vector<int>& classes = tokenTables.tokenClasses[row];
    std::vector<int>& colours = tokenTables.tokenColours[row];
    colours.resize(classes.size());
    for (std::size_t j = 0; j < classes.size(); ++j) {
        colours[j] = palette[static_cast<std::size_t>(classes[j])];
    }
}

void resizeTables(std::size_t lineCount) {
    tokenTables.tokenTexts.resize(lineCount);
    tokenTables.tokenClasses.resize(lineCount);
    tokenTables.tokenColumns.resize(lineCount);
    tokenTables.tokenColours.resize(lineCount);
}

void redoEveryLine(CommentRules comments, const TokenClassifier& classifier,
                   const Palette& palette) {
    const std::vector<std::string>& lines = documentState.lines;
    const LineTokenizer tokenizer(comments, classifier);
    resizeTables(lines.size());
    for (std::size_t k = 0; k < lines.size(); ++k) {
        tokenizer.tokenizeRow(k, lines[k]);
        colourRow(k, palette);
    }
}

// The entries are vectors, and swapping two is a swap of their three pointers: cheaper than the
// moves that insert and erase make, which is what a keystroke in a long document spends on.
template <typename Table> void insertEntry(Table& table, std::size_t row) {
    table.emplace_back();
    for (std::size_t k = table.size() - 1; k > row; --k) {
        table[k].swap(table[k - 1]);
    }
}

template <typename Table> void eraseEntry(Table& table, std::size_t row) {
    for (std::size_t k = row; k + 1 < table.size(); ++k) {
        table[k].swap(table[k + 1]);
    }
    table.pop_back();
}

// Moves the entries along as the lines moved; the rows whose text may differ from their
// entry's are returned.
std::vector<std::size_t> followLineChanges(std::span<const LineChange> changes) {
    std::vector<std::size_t> stale;
    for (const LineChange& change : changes) {
        switch (change.kind) {
        case LineChange::Kind::Replaced:
            stale.push_back(change.row);
            break;
        case LineChange::Kind::Inserted:
            for (std::size_t& row : stale) {
                row += row >= change.row ? 1 : 0;
            }
            stale.push_back(change.row);
            insertEntry(tokenTables.tokenTexts, change.row);
            insertEntry(tokenTables.tokenClasses, change.row);
            insertEntry(tokenTables.tokenColumns, change.row);
            insertEntry(tokenTables.tokenColours, change.row);
            break;
        case LineChange::Kind::Erased:
            std::erase(stale, change.row);
            for (std::size_t& row : stale) {
                row -= row > change.row ? 1 : 0;
            }
            eraseEntry(tokenTables.tokenTexts, change.row);
            eraseEntry(tokenTables.tokenClasses, change.row);
            eraseEntry(tokenTables.tokenColumns, change.row);
            eraseEntry(tokenTables.tokenColours, change.row);
            break;
        }
    }
    std::sort(stale.begin(), stale.end());
    stale.erase(std::unique(stale.begin(), stale.end()), stale.end());
    return stale;
}

std::size_t linesMoved(std::span<const LineChange> changes) {
    return static_cast<std::size_t>(std::count_if(changes.begin(), changes.end(), [](auto& c) {
        return c.kind != LineChange::Kind::Replaced;
    }));
}

// Gives every token whose text is one of words its class under classifier.
void reclassWords(const std::vector<std::string>& words, const TokenClassifier& classifier,
                  const Palette& palette) {
    WordSet changed;
    changed.assign(words);
    for (std::size_t k = 0; k < tokenTables.tokenTexts.size(); ++k) {
        const std::vector<std::string>& texts = tokenTables.tokenTexts[k];
        std::vector<int>& classes = tokenTables.tokenClasses[k];
        for (std::size_t j = 0; j < texts.size(); ++j) {
            if (classes[j] != Literal && changed.contains(texts[j])) {
                classes[j] = classifier.classOf(texts[j]);
                tokenTables.tokenColours[k][j] = palette[static_cast<std::size_t>(classes[j])];
            }
        }
    }
}

// The part of a pass that can reuse the last one; false when it cannot, and then nothing has
// been touched.
bool followChanges(CommentRules comments, const TokenClassifier& classifier,
                   const Palette& palette) {
    std::span<const LineChange> changes;
    if (!lastPass.valid || !(comments == lastPass.comments) ||
        !classifier.sameOperatorChars(lastPass.classifier) ||
        !documentState.lines.changesSince(lastPass.lines, changes) ||
        linesMoved(changes) > maxLinesMoved) {
        return false;
    }
    const std::vector<std::size_t> stale = followLineChanges(changes);
    if (!classifier.sameWords(lastPass.classifier)) {
        reclassWords(classifier.wordsClassedOtherwiseThan(lastPass.classifier), classifier,
                     palette);
    }
    const std::vector<std::string>& lines = documentState.lines;
    if (!stale.empty()) {
        const LineTokenizer tokenizer(comments, classifier);
        for (std::size_t row : stale) {
            tokenizer.tokenizeRow(row, lines[row]);
        }
    }
    if (viewState.lightTheme != lastPass.lightTheme) {
        for (std::size_t k = 0; k < lines.size(); ++k) {
            colourRow(k, palette);
        }
    } else {
        for (std::size_t row : stale) {
            colourRow(row, palette);
        }
    }
    return true;
}

void rememberPass(CommentRules comments) {
    lastPass.valid = true;
    lastPass.lines = documentState.lines.mark();
    documentState.lines.forgetChangesUpTo(lastPass.lines);
    lastPass.comments = comments;
    lastPass.lightTheme = viewState.lightTheme;
    if (!lastPass.classifier.builtFrom(languageTables)) {
        lastPass.classifier.build(languageTables);
    }
}

} // namespace

void forgetColourPassCache() {
    lastPass.valid = false;
}

void recolourDocument() {
    if (!viewState.colouringEnabled) {
        return;
    }
    const Palette& palette = viewState.lightTheme ? lightPalette : darkPalette;
    const CommentRules comments = commentRulesFor(documentState.fileExtension);
    const TokenClassifier& classifier = classifierForLanguageTables();
    if (!followChanges(comments, classifier, palette)) {
        redoEveryLine(comments, classifier, palette);
    }
    tokenTables.pendingToken.clear();
    rememberPass(comments);
}

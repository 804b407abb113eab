/*
 * Checks the shared document, font and token tables and describes the first broken rule as text,
 * with "" for none. The checks only read the records. They run from the outside in: table sizes
 * come first, then each line's shape, then its text, because each later check indexes by what the
 * earlier one has established. Calling them in another order could read outside the tables.
 */
#include "tests/unit/support/invariants.h"

#include "colouring/token_tables.h"
#include "colouring/tokenizer.h"
#include "raster/bitmap_font.h"
#include "state/document_state.h"

#include <algorithm>
#include <sstream>

namespace {

bool isTokenSeparator(char c) {
    return std::find(blankChars.begin(), blankChars.end(), c) != blankChars.end();
}

// Streams the parts one after another, so numbers and strings can be mixed in one message.
template <typename... Parts> std::string said(const Parts&... parts) {
    std::ostringstream text;
    (text << ... << parts);
    return text.str();
}

// Sizes, column order and classes of line k's tokens.
std::string lineShapeFault(std::size_t k) {
    const TokenTables& t = tokenTables;
    const std::vector<std::string>& texts = t.tokenTexts[k];
    const std::vector<int>& classes = t.tokenClasses[k];
    const std::vector<int>& columns = t.tokenColumns[k];
    // Each token has one text, class and colour but two columns, its first and last, both
    // inclusive. Three tokens therefore need six columns.
    if (classes.size() != texts.size() || t.tokenColours[k].size() != texts.size() ||
        columns.size() != 2 * texts.size()) {
        return said("line ", k, ": ", texts.size(), " texts, ", classes.size(), " classes, ",
                    t.tokenColours[k].size(), " colours, ", columns.size(), " columns");
    }
    // Starting at -1 lets the first token begin at column 0 and rejects negative columns.
    long long previousLast = -1;
    for (std::size_t j = 0; j < texts.size(); ++j) {
        const long long first = columns[2 * j];
        const long long last = columns[2 * j + 1];
        // Neighbours may touch but not overlap: after a token over 0 to 2, the next may start at 3
        // but not at 2.
        if (first <= previousLast || first > last) {
            return said("line ", k, " token ", j, ": columns ", first, " to ", last,
                        " after column ", previousLast);
        }
        previousLast = last;
        if (classes[j] < OperatorChar || classes[j] > Plain) {
            return said("line ", k, " token ", j, ": class ", classes[j]);
        }
    }
    return {};
}

// The tokens of line k against the line's text; the shape is right.
std::string lineTextFault(std::size_t k, const std::string& line) {
    const TokenTables& t = tokenTables;
    const std::vector<std::string>& texts = t.tokenTexts[k];
    const std::vector<int>& columns = t.tokenColumns[k];
    const long long length = static_cast<long long>(line.size());
    // Marks the columns that lie in some token, so the gaps can be examined once all tokens are
    // done.
    std::vector<bool> covered(line.size(), false);
    for (std::size_t j = 0; j < texts.size(); ++j) {
        const long long first = columns[2 * j];
        const long long last = columns[2 * j + 1];
        // Only the upper end needs a check, as the shape check has already ruled out negative and
        // reversed columns. It must come before substr and line.back() use the line.
        if (last >= length) {
            return said("line ", k, " token ", j, ": columns ", first, " to ", last,
                        " in a line of ", length);
        }
        const std::string span = line.substr(static_cast<std::size_t>(first),
                                             static_cast<std::size_t>(last - first + 1));
        const bool trailingBackslash = t.tokenClasses[k][j] == Literal && last == length - 1 &&
                                       line.back() == '\\' &&
                                       texts[j] == span.substr(0, span.size() - 1);
        if (texts[j] != span && !trailingBackslash) {
            return said("line ", k, " token ", j, ": text \"", texts[j], "\" over \"", span, "\"");
        }
        for (long long column = first; column <= last; ++column) {
            covered[static_cast<std::size_t>(column)] = true;
        }
    }
    for (std::size_t column = 0; column < line.size(); ++column) {
        // Separators are accepted inside a token as well, as in a literal with spaces; only a
        // column outside all tokens has to be one.
        if (!covered[column] && !isTokenSeparator(line[column])) {
            return said("line ", k, ": column ", column, " is in no token and not blank");
        }
    }
    return {};
}

} // namespace

std::string documentFault(bool editLineStored) {
    const DocumentState& d = documentState;
    if (d.lines.empty()) {
        return "no lines";
    }
    // The row is checked before it indexes lines below. An empty document has been turned away
    // already, since no row would be valid in it.
    if (d.caretRow < 0 || d.caretRow >= static_cast<long long>(d.lines.size())) {
        return said("caretRow ", d.caretRow, " of ", d.lines.size(), " lines");
    }
    // A column equal to the length is valid: the caret then stands after the last character. It is
    // measured against editLine, which may differ from the stored line.
    if (d.caretCol < 0 || d.caretCol > static_cast<long long>(d.editLine.size())) {
        return said("caretCol ", d.caretCol, " in an edit line of ", d.editLine.size());
    }
    if (editLineStored && d.lines[static_cast<std::size_t>(d.caretRow)] != d.editLine) {
        return said("line ", d.caretRow, " is \"", d.lines[static_cast<std::size_t>(d.caretRow)],
                    "\" but the edit line is \"", d.editLine, "\"");
    }
    return {};
}

std::string fontFault() {
    const BitmapFont& f = bitmapFont;
    if (f.glyphWidth < 1 || f.glyphWidth > maxGlyphSize || f.glyphHeight < 1 ||
        f.glyphHeight > maxGlyphSize) {
        return said("glyphs of ", f.glyphWidth, " x ", f.glyphHeight);
    }
    // The area is stored apart from the sizes, so a change to either size must renew it too.
    // Glyphs of 8 x 16 need 128.
    if (f.glyphArea != f.glyphWidth * f.glyphHeight) {
        return said("glyphArea ", f.glyphArea, " for glyphs of ", f.glyphWidth, " x ",
                    f.glyphHeight);
    }
    // Extra bits are allowed, missing ones are not: 95 glyphs of 128 bits need at least 12160.
    if (f.glyphBits.size() < f.fontCharset.size() * static_cast<std::size_t>(f.glyphArea)) {
        return said(f.glyphBits.size(), " bits for ", f.fontCharset.size(), " glyphs of ",
                    f.glyphArea);
    }
    return {};
}

std::string tokenTableShapeFault(std::size_t lineCount) {
    const TokenTables& t = tokenTables;
    // All four tables are compared here so that the loop below can index each of them by line.
    if (t.tokenTexts.size() != lineCount || t.tokenClasses.size() != lineCount ||
        t.tokenColumns.size() != lineCount || t.tokenColours.size() != lineCount) {
        return said(lineCount, " lines but ", t.tokenTexts.size(), " text entries, ",
                    t.tokenClasses.size(), " class entries, ", t.tokenColumns.size(),
                    " column entries, ", t.tokenColours.size(), " colour entries");
    }
    // Text left here would mean that a token was begun but never added to the tables.
    if (!t.pendingToken.empty()) {
        return "pendingToken is \"" + t.pendingToken + "\"";
    }
    for (std::size_t k = 0; k < lineCount; ++k) {
        std::string fault = lineShapeFault(k);
        if (!fault.empty()) {
            return fault;
        }
    }
    return {};
}

// A shape fault keeps the loop from starting, and the first text fault ends it, so the fault
// returned is the earliest one found.
std::string tokenTableFault(const std::vector<std::string>& lines) {
    std::string fault = tokenTableShapeFault(lines.size());
    for (std::size_t k = 0; k < lines.size() && fault.empty(); ++k) {
        fault = lineTextFault(k, lines[k]);
    }
    return fault;
}

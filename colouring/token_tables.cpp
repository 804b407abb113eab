/*
 * Holds the shared token tables and appends single tokens to their last entries, keeping text,
 * class and column pair in step.
 */
#include "colouring/token_tables.h"
#include "colouring/colour_pass_cache.h"
#include "colouring/token_classifier.h"

TokenTables tokenTables;

bool isNumber(std::string text) {
    return isDigitString(text);
}

void emitToken(std::string tokenText, int firstColumn, int lastColumn, bool isLiteral) {
    if (isLiteral || !tokenText.empty()) {
        forgetColourPassCache();
        // Must come before the text is moved into its table, since classOf still reads it; a
        // literal never reaches the classifier.
        const TokenClass tokenClass =
            isLiteral ? Literal : classifierForLanguageTables().classOf(tokenText);
        tokenTables.tokenTexts.back().push_back(std::move(tokenText));
        tokenTables.tokenClasses.back().push_back(tokenClass);
        std::vector<int>& columns = tokenTables.tokenColumns.back();
        columns.push_back(firstColumn);
        columns.push_back(lastColumn);
    }
    tokenTables.pendingToken.clear();
}

/*
 * Checks the global documentState record and the two row operations on it, setLine and eraseLine.
 * The fixture resets the records before each test, because what one test leaves in them would
 * reach the next. The table tests overwrite lines for each case and compare the whole list
 * afterwards; the last test covers the fields that row edits must not touch.
 */
#include "state/document_state.h"
#include "tests/unit/support/records.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

class DocumentStoreTest : public ::testing::Test {
  protected:
    void SetUp() override { resetAllRecords(); }
};

TEST_F(DocumentStoreTest, StartsEmptyWithTheCaretAtTheOrigin) {
    EXPECT_TRUE(documentState.lines.empty());
    EXPECT_TRUE(documentState.editLine.empty());
    EXPECT_EQ(documentState.caretRow, 0);
    EXPECT_EQ(documentState.caretCol, 0);
    EXPECT_TRUE(documentState.filePath.empty());
    EXPECT_TRUE(documentState.fileExtension.empty());
}

TEST_F(DocumentStoreTest, SetLineReplacesOrAppendsAndIgnoresOtherRows) {
    struct Case {
        Lines before;
        int row;
        Lines after;
    };
    // A row equal to the line count appends, so row 2 of two lines makes a third, while 3 and -1
    // change nothing.
    const Case cases[] = {
        {{""}, 0, {"t"}},
        {{"a", "b"}, 1, {"a", "t"}},
        {{"a", "b"}, 2, {"a", "b", "t"}},
        {{"a", "b"}, 3, {"a", "b"}},
        {{"a", "b"}, -1, {"a", "b"}},
        {{}, 0, {"t"}},
    };
    for (const Case& c : cases) {
        documentState.lines = c.before;
        setLine(c.row, "t");
        EXPECT_EQ(documentState.lines, c.after) << "row " << c.row;
    }
}

TEST_F(DocumentStoreTest, EraseLineNeverRemovesLineZeroOrRowsOutside) {
    struct Case {
        Lines before;
        int row;
        bool removed;
        Lines after;
    };
    // Row 0 stays even with other lines below it, so erasing cannot empty a document. The result
    // tells whether a row went.
    const Case cases[] = {
        {{"a", "b", "c"}, 2, true, {"a", "b"}},
        {{"a", "b", "c"}, 1, true, {"a", "c"}},
        {{"a", "b", "c"}, 0, false, {"a", "b", "c"}},
        {{"a", "b", "c"}, 3, false, {"a", "b", "c"}},
        {{"a", "b", "c"}, -1, false, {"a", "b", "c"}},
        {{"only"}, 0, false, {"only"}},
        {{"only"}, 1, false, {"only"}},
    };
    for (const Case& c : cases) {
        documentState.lines = c.before;
        EXPECT_EQ(eraseLine(c.row), c.removed) << "row " << c.row;
        EXPECT_EQ(documentState.lines, c.after) << "row " << c.row;
    }
}

TEST_F(DocumentStoreTest, LineOperationsLeaveTheCaretAlone) {
    documentState.lines = {"a", "b", "c"};
    documentState.editLine = "edit";
    // After eraseLine(1) only two lines remain and row 2 no longer exists; moving the caret is
    // left to the caller.
    documentState.caretRow = 2;
    documentState.caretCol = 3;
    setLine(0, "x");
    eraseLine(1);
    EXPECT_EQ(documentState.editLine, "edit");
    EXPECT_EQ(documentState.caretRow, 2);
    EXPECT_EQ(documentState.caretCol, 3);
}

} // namespace

// The keyboard half of the input map, message by message through the main loop's handler:
// typing, the editing and moving keys, their scroll rules and colour passes, and what falls
// through to the window procedure.
#include "colouring/token_tables.h"
#include "host/input_messages.h"
#include "raster/bitmap_font.h"
#include "raster/frame_buffer.h"
#include "state/document_state.h"
#include "state/program_state.h"
#include "tests/unit/support/canvas.h"
#include "tests/unit/support/document_setup.h"
#include "tests/unit/support/fake_host.h"
#include "tests/unit/support/input_driver.h"
#include "tests/unit/support/records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// The tests drive the handler through global records, so each test starts from a full reset and
// then sets only what it needs. Most checks compare three things: editLine (the caret's line as it
// is being edited), lines (the stored document) and the token tables, which show whether and when
// a colour pass ran.
class KeyMapTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The reset has to come first: the font, client size and colouring flag set below live in
        // the records that it clears. Tests that reset again inside a loop must set again whatever
        // they rely on.
        resetAllRecords();
        setSolidTestFont(8, 8); // cells of 16 x 16 at the start zoom of 2
        frameBuffer.clientWidth = 400;
        frameBuffer.clientHeight = 480;
        viewState.colouringEnabled = true; // so that a colour pass shows in the token tables
    }

    // The line as the colour pass last saw it, without its blanks, which make no token.
    static std::string colouredText(std::size_t row) {
        // Joins the row's tokens in order, so "ab cd" comes back as "abcd". A pass that ran before
        // a store would give the old text here, which makes this a check on order as well as
        // content.
        std::string text;
        for (const std::string& token : tokenTables.tokenTexts.at(row)) {
            text += token;
        }
        return text;
    }
};

TEST_F(KeyMapTest, TypingInsertsAtTheCaretStoresAndColours) {
    setDocument({"ab", "if"}, 1, 1);
    // typeKey and pressKey return whether the message goes on to the window procedure. False means
    // the handler used it up, as it does with a character message.
    EXPECT_FALSE(typeKey('x'));
    EXPECT_EQ(documentState.editLine, "ixf");
    EXPECT_EQ(documentState.caretCol, 2);
    EXPECT_EQ(documentState.lines, (Lines{"ab", "ixf"}));
    // This is an ASSERT because the next line reads a row of the token tables, which has no
    // meaning if no pass has filled them.
    ASSERT_TRUE(colourPassRan());
    EXPECT_EQ(colouredText(1), "ixf") << "the pass runs after the store";
}

TEST_F(KeyMapTest, ACharacterTheFontLacksTypesNothingAndRunsNoPass) {
    // Three glyphs of 2 x 2 need 3 x 4 = 12 bits, one digit for each pixel, for 'a', 'b' and the
    // blank.
    setTestFont(2, 2, "ab ", "111111111111");
    struct Case {
        char c;
        const char* what;
    };
    // The cases cover both ends of the byte range: control characters, a byte that is negative
    // where char is signed, and NUL, which a lookup that counted a string's terminator would
    // wrongly find.
    const Case cases[] = {{'c', "a letter"},  {'\x01', "Ctrl+A's control character"},
                          {'\x1b', "Escape"}, {'\xe9', "a byte above 0x7F"},
                          {'\0', "NUL"},      {'\r', "Enter's character"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setDocument({"ab"}, 0, 1);
        // Differs on purpose from the edit line "ab": a store copies the edit line over it, so a
        // surviving "stale" proves that none happened.
        documentState.lines = {"stale"}; // a store would show
        viewState.scrollCol = 5;
        // Called after the setup and right before the key, so that a pass reported below can only
        // come from that key.
        forgetColourPass();
        EXPECT_FALSE(typeKey(c.c));
        EXPECT_EQ(documentState.editLine, "ab");
        EXPECT_EQ(documentState.caretCol, 1);
        EXPECT_EQ(documentState.lines, (Lines{"stale"}));
        EXPECT_EQ(viewState.scrollCol, 5);
        EXPECT_FALSE(colourPassRan());
    }
}

TEST_F(KeyMapTest, AnyByteTheFontHoldsIsTyped) {
    // The font now holds the same Escape, 0xE9 and 0x01 that the test above sees refused, so what
    // decides is the font's character set and not a range of printable codes.
    setTestFont(1, 1, std::string("\x1b\xe9\x01", 3), "111");
    setDocument({""}, 0, 0);
    for (char c : {'\x1b', '\xe9', '\x01'}) {
        typeKey(c);
    }
    EXPECT_EQ(documentState.lines, (Lines{std::string("\x1b\xe9\x01", 3)}));
}

// The press falls through the key map and costs one pass, and the character message costs a
// second. Forgetting the pass between the two lets each be seen on its own.
TEST_F(KeyMapTest, ACharacterKeyRunsTwoColourPasses) {
    setDocument({"if"}, 0, 2);
    forgetColourPass();
    EXPECT_TRUE(pressKey(letterKey('A'))) << "translated, so that its character comes";
    EXPECT_TRUE(colourPassRan());
    EXPECT_EQ(documentState.editLine, "if") << "the press itself types nothing";
    forgetColourPass();
    typeKey('a');
    EXPECT_TRUE(colourPassRan());
    EXPECT_EQ(colouredText(0), "ifa");
}

TEST_F(KeyMapTest, AKeyWhoseCharacterTheFontLacksStillCostsItsPress) {
    // Two glyphs of 2 x 2 take 8 bits. Q is in neither, yet its press cannot know that: only the
    // character message looks in the font, so the pass has already run by then.
    setTestFont(2, 2, "ab", "11111111");
    setDocument({"ab"}, 0, 2);
    forgetColourPass();
    EXPECT_TRUE(pressKey(letterKey('Q')));
    EXPECT_TRUE(colourPassRan());
    forgetColourPass();
    typeKey('q');
    EXPECT_FALSE(colourPassRan());
    EXPECT_EQ(documentState.lines, (Lines{"ab"}));
}

TEST_F(KeyMapTest, SpaceAndTabInsertSpacesAlsoWithoutASpaceGlyph) {
    // The size stays 8 x 8, so 2 x 64 = 128 bits, but the blank is left out of the font. Space and
    // Tab work from the key press and insert without looking for a glyph, unlike typed characters.
    setTestFont(8, 8, "ab", std::string(128, '1'));
    struct Case {
        unsigned key;
        std::string line;
        int col;
        std::string expectedLine;
        int expectedCol;
    };
    const Case cases[] = {
        {vkSpace, "ab", 1, "a b", 2},
        {vkTab, "ab", 2, "ab    ", 6}, // the letters and four spaces
        {vkTab, "ab", 1, "a    b", 5}, // no tab stops: four spaces at any column
        {vkTab, "", 0, "    ", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "\"" << c.line << "\" at " << c.col);
        setDocument({c.line}, 0, c.col);
        forgetColourPass();
        EXPECT_FALSE(pressKey(c.key));
        EXPECT_EQ(documentState.editLine, c.expectedLine);
        EXPECT_EQ(documentState.caretCol, c.expectedCol);
        EXPECT_EQ(documentState.lines, (Lines{c.expectedLine}));
        EXPECT_TRUE(colourPassRan());
    }
}

// g + (caretCol - scrollCol + 1) x 16 > clientWidth moves the view: once for typing and Right,
// until the caret cell fits for Space and Tab.
TEST_F(KeyMapTest, RightwardKeysMoveTheViewByTheirRule) {
    frameBuffer.clientWidth = 200;
    // With 150 pixels left of the 200, nine cells of 16 end at 50 + 144 = 194 and a tenth at 210.
    // The cases sit on either side of that limit.
    viewState.gutterWidth = 50;
    struct Case {
        const char* what;
        bool lineNumbers;
        int col;
        int scrollCol;
        unsigned key; // 0: type 'x'
        int expectedCol;
        int expectedScrollCol;
    };
    // The Tab case needs four steps: at scrollCol 3 the edge is at 50 + 10 x 16 = 210, at 4 it is
    // at 194. Right at the end of the line leaves the caret at 14 but still runs the test, 50 + 15
    // x 16 = 290 > 200, and moves the view by one.
    const Case cases[] = {
        // 50 + (9 - 0 + 1) x 16 = 210 > 200; one column later the edge is at 194.
        {"Space, gutter", true, 8, 0, vkSpace, 9, 1},
        {"Space, no gutter", false, 8, 0, vkSpace, 9, 0}, // 160
        {"Space at the edge", true, 7, 0, vkSpace, 8, 0}, // 50 + 9 x 16 = 194
        {"Tab fits the cell", true, 8, 0, vkTab, 12, 4},  // 50 + (12 - 4 + 1) x 16 = 194
        {"typing, gutter", true, 8, 0, 0, 9, 1},
        {"typing moves once", true, 11, 0, 0, 12, 1},  // still beyond: 50 + 12 x 16 = 242
        {"typing, no gutter", false, 10, 0, 0, 11, 0}, // 12 x 16 = 192
        {"Right moves once", true, 11, 0, vkRight, 12, 1},
        {"Right in view", true, 2, 0, vkRight, 3, 0},
        {"Right at the end still tests", true, 14, 0, vkRight, 14, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The gutter counts only while line numbers are shown; gutterWidth keeps its 50 in the
        // other cases, but g is then 0.
        viewState.showLineNumbers = c.lineNumbers;
        // Set for each case, because the view moved by the case before would otherwise carry over.
        viewState.scrollCol = c.scrollCol;
        setDocument({std::string(14, 'a')}, 0, c.col);
        if (c.key == 0) {
            typeKey('x');
        } else {
            pressKey(c.key);
        }
        EXPECT_EQ(documentState.caretCol, c.expectedCol);
        EXPECT_EQ(viewState.scrollCol, c.expectedScrollCol);
    }
}

// A minimised or very narrow window leaves less room than the gutter: the caret cell's edge
// can only come to lie left of 0, so the view moves well past the caret.
TEST_F(KeyMapTest, RightwardRulesInAWindowNarrowerThanTheGutter) {
    viewState.showLineNumbers = true;
    viewState.gutterWidth = 50;
    struct Case {
        const char* what;
        int clientWidth;
        unsigned key;
        bool ctrl;
        int col;
        int expectedCol;
        int expectedScrollCol;
    };
    // The two kinds of key test different edges. Space and Tab use the caret cell's right edge,
    // caretCol - s + 1 cells, and Ctrl+Right its left edge, caretCol - s. Each step takes 16 from
    // the edge, so the loops end even where the caret can never be in view.
    const Case cases[] = {
        // 50 + (10 - s) x 16 > 0 while s < 14: at 13 the edge is still at 2.
        {"Space, minimised", 0, vkSpace, false, 8, 9, 14},
        // 50 + (13 - s) x 16 > 30 while s < 15.
        {"Tab, narrow", 30, vkTab, false, 8, 12, 15},
        // 50 + (14 - s) x 16 > 0 while s < 18: the left edge at -14.
        {"Ctrl+Right, minimised", 0, vkRight, true, 0, 14, 18},
        // 50 + (14 - s) x 16 > 2 while s < 17: at 17 the left edge is at 2, on the window's edge.
        {"Ctrl+Right, narrow", 2, vkRight, true, 0, 14, 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frameBuffer.clientWidth = c.clientWidth;
        viewState.scrollCol = 0;
        setDocument({std::string(14, 'a')}, 0, c.col);
        pressKey(c.key, c.ctrl);
        EXPECT_EQ(documentState.caretCol, c.expectedCol);
        EXPECT_EQ(viewState.scrollCol, c.expectedScrollCol);
    }
}

TEST_F(KeyMapTest, LeftAndRightStayOnTheLineAndStoreNothing) {
    struct Case {
        const char* what;
        unsigned key;
        int col;
        int scrollCol;
        int expectedCol;
        int expectedScrollCol;
    };
    // Left moves the view by one column when the caret ends up left of it, and does not repeat:
    // from column 1 to 0 with the view at 5 gives 4, which still hides the caret.
    const Case cases[] = {
        {"Left at column 0 still moves the view", vkLeft, 0, 3, 0, 2},
        {"Left into the view's left edge", vkLeft, 3, 3, 2, 2},
        {"Left moves the view once", vkLeft, 1, 5, 0, 4},
        {"Left in view", vkLeft, 4, 0, 3, 0},
        {"Right at the end of the line", vkRight, 3, 0, 3, 0},
        {"Right", vkRight, 1, 0, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Row 5 has a neighbour on both sides, so Left at column 0 or Right at the end would show
        // up as a changed caretRow if either wrapped to another line.
        setDocument({"l0", "l1", "l2", "l3", "l4", "abc", "next"}, 5, c.col);
        documentState.lines.replace(5, "stale"); // as after a paste: neither key stores
        viewState.scrollCol = c.scrollCol;
        forgetColourPass();
        EXPECT_FALSE(pressKey(c.key));
        EXPECT_EQ(documentState.caretRow, 5);
        EXPECT_EQ(documentState.caretCol, c.expectedCol);
        EXPECT_EQ(viewState.scrollCol, c.expectedScrollCol);
        EXPECT_EQ(documentState.editLine, "abc");
        EXPECT_EQ(documentState.lines[5], "stale");
        EXPECT_FALSE(colourPassRan());
    }
}

TEST_F(KeyMapTest, WordMovesStepOverTheRunsThatCtrlDeletionsRemove) {
    struct Case {
        std::string line;
        unsigned key;
        int col;
        std::vector<int> stops;
    };
    // One press passes one run, of blanks or of non-blanks, but not both: from 5 in "ab cd", Left
    // stops at 3 before "cd", at 2 before the blank, then at 0. The untested end columns make
    // exceptions: in " ab" the blank at column 0 goes with the word.
    const Case cases[] = {
        {"ab cd", vkLeft, 5, {3, 2, 0, 0}},
        {"ab cd", vkRight, 0, {2, 3, 5, 5}},
        {" ab", vkLeft, 3, {0}},          // column 0 is not tested
        {"abc ", vkRight, 0, {4}},        // the last character is not tested
        {"ab", vkLeft, 1, {0}},           // columns 0 and 1 go to 0 unread
        {"a  bc", vkRight, 1, {3, 5}},    // from a blank: over the blanks
        {"x\ty z", vkLeft, 5, {4, 3, 0}}, // a tab is non-blank
        {"", vkRight, 0, {0}},
        {"", vkLeft, 0, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "\"" << c.line << "\" from " << c.col);
        setDocument({"above", c.line}, 1, c.col);
        // The stops must come from the edit line. "stale" has no blank in it, so a move that read
        // the stored line would not stop at 3 and 2 in "ab cd".
        documentState.lines.replace(1, "stale");
        forgetColourPass();
        for (int stop : c.stops) {
            EXPECT_FALSE(pressKey(c.key, true));
            EXPECT_EQ(documentState.caretCol, stop);
        }
        EXPECT_EQ(documentState.caretRow, 1);
        EXPECT_EQ(documentState.lines[1], "stale") << "no store";
        EXPECT_FALSE(colourPassRan());
    }
}

TEST_F(KeyMapTest, WordMovesBringTheCaretBackIntoView) {
    frameBuffer.clientWidth = 200;
    viewState.gutterWidth = 50;
    struct Case {
        const char* what;
        bool lineNumbers;
        unsigned key;
        int col;
        int scrollCol;
        int expectedCol;
        int expectedScrollCol;
    };
    const std::string line = "aaaaaaaaaaaaaaaaaaaa bbbbbbbbbbbbbbbbbbbb"; // runs of 20, 1 and 20
    // Ctrl+Left puts the view's first column on the caret if the caret lies left of it, 30 to 21,
    // and otherwise leaves the view alone. Ctrl+Right steps until the caret's left edge fits: to
    // the end, (41 - 28) x 16 = 208 is too far and (41 - 29) x 16 = 192 is not.
    const Case cases[] = {
        {"Ctrl+Left to a run left of the view", false, vkLeft, 41, 30, 21, 21},
        {"Ctrl+Left in view", false, vkLeft, 41, 5, 21, 5},
        // 50 + (20 - s) x 16 > 200 while s < 11: only the cell's left edge comes in.
        {"Ctrl+Right, gutter", true, vkRight, 0, 0, 20, 11},
        {"Ctrl+Right, no gutter", false, vkRight, 0, 0, 20, 8}, // (20 - 8) x 16 = 192
        {"Ctrl+Right to the end", false, vkRight, 21, 0, 41, 29},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        viewState.showLineNumbers = c.lineNumbers;
        viewState.scrollCol = c.scrollCol;
        setDocument({line}, 0, c.col);
        pressKey(c.key, true);
        EXPECT_EQ(documentState.caretCol, c.expectedCol);
        EXPECT_EQ(viewState.scrollCol, c.expectedScrollCol);
    }
}

TEST_F(KeyMapTest, BackspaceAndDeleteGoByWordWithCtrlThenStoreAndColour) {
    struct Case {
        unsigned key;
        bool ctrl;
        int col;
        std::string expectedLine;
        int expectedCol;
    };
    // With Ctrl a deletion takes one run, as the word moves do: Backspace from 5 removes "cd" and
    // keeps the blank, Delete from 0 removes "ab" and leaves " cd" with its leading blank.
    const Case cases[] = {
        {vkBack, false, 5, "ab c", 4},
        {vkBack, true, 5, "ab ", 3},
        {vkDelete, false, 0, "b cd", 0},
        {vkDelete, true, 0, " cd", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << (c.ctrl ? " with Ctrl" : ""));
        setDocument({"ab cd"}, 0, c.col);
        forgetColourPass();
        EXPECT_FALSE(pressKey(c.key, c.ctrl));
        EXPECT_EQ(documentState.lines, (Lines{c.expectedLine})) << "stored";
        EXPECT_EQ(documentState.caretCol, c.expectedCol);
        ASSERT_TRUE(colourPassRan());
        // Blanks make no token, so the expected text loses them before the comparison: "ab c"
        // becomes "abc".
        std::string expectedTokens = c.expectedLine;
        expectedTokens.erase(std::remove(expectedTokens.begin(), expectedTokens.end(), ' '),
                             expectedTokens.end());
        EXPECT_EQ(colouredText(0), expectedTokens);
    }
}

// The join changes the number of lines as well as the text. A pass run before the store would have
// coloured row 0 as "ab".
TEST_F(KeyMapTest, BackspaceJoinIsStoredBeforeTheColourPass) {
    setDocument({"ab", "cd"}, 1, 0);
    pressKey(vkBack);
    EXPECT_EQ(documentState.lines, (Lines{"abcd"}));
    ASSERT_TRUE(colourPassRan());
    EXPECT_EQ(colouredText(0), "abcd");
}

// The three presses build on each other. Enter at column 3 splits "  ab" and gives the new line
// the same two blanks of indent, so the caret lands at column 2 of row 1; Down then goes to row 2
// and Up back to row 1.
TEST_F(KeyMapTest, EnterUpAndDownColourAfterTheirMove) {
    setDocument({"  ab", "x"}, 0, 3);
    forgetColourPass();
    EXPECT_FALSE(pressKey(vkReturn));
    EXPECT_EQ(documentState.lines, (Lines{"  a", "  b", "x"}));
    EXPECT_EQ(documentState.caretCol, 2);
    EXPECT_TRUE(colourPassRan());

    forgetColourPass();
    EXPECT_FALSE(pressKey(vkDown));
    EXPECT_EQ(documentState.caretRow, 2);
    EXPECT_TRUE(colourPassRan());

    forgetColourPass();
    EXPECT_FALSE(pressKey(vkUp));
    EXPECT_EQ(documentState.caretRow, 1);
    EXPECT_TRUE(colourPassRan());
}

TEST_F(KeyMapTest, CtrlPlaysNoPartForEnterSpaceTabUpAndDown) {
    for (unsigned key : {vkReturn, vkSpace, vkTab, vkUp, vkDown}) {
        SCOPED_TRACE(key);
        DocumentState withoutCtrl;
        // The run without Ctrl must come first: it only records its result and skips the
        // comparison, and the run with Ctrl is then held against it.
        for (bool ctrl : {false, true}) {
            // Both runs need the same start, so everything is reset between them. This also drops
            // the font that SetUp made, hence the second setSolidTestFont.
            resetAllRecords();
            setSolidTestFont(8, 8);
            frameBuffer.clientHeight = 32; // Down scrolls, Up does too from scrollRow 1
            viewState.scrollRow = 1;
            setDocument({"  ab", "cd", "ef"}, 1, 1);
            EXPECT_FALSE(pressKey(key, ctrl));
            if (!ctrl) {
                withoutCtrl = documentState;
                continue;
            }
            EXPECT_EQ(documentState.lines, withoutCtrl.lines);
            EXPECT_EQ(documentState.caretRow, withoutCtrl.caretRow);
            EXPECT_EQ(documentState.caretCol, withoutCtrl.caretCol);
            EXPECT_EQ(fakeHost.ctrlQueries, 0) << "Ctrl is not asked";
        }
    }
}

TEST_F(KeyMapTest, CtrlAloneRestartsTheBlinkAndDoesNothingElse) {
    setDocument({"ab"}, 0, 1);
    documentState.lines = {"stale"};
    viewState.blinkCounter = 40;
    forgetColourPass();
    // False, and no colour pass: Ctrl itself is used up by the handler, unlike keys without a
    // function, which cost a pass and go on.
    EXPECT_FALSE(pressKey(vkControl, true));
    EXPECT_EQ(viewState.blinkCounter, 0);
    EXPECT_EQ(documentState.lines, (Lines{"stale"}));
    EXPECT_EQ(documentState.caretCol, 1);
    EXPECT_FALSE(colourPassRan());
    EXPECT_EQ(fakeHost.ctrlQueries, 0);
}

TEST_F(KeyMapTest, EveryPressRestartsTheBlink) {
    // The list mixes keys the map handles with keys that fall through it, so the blink has to
    // restart whatever becomes of the key.
    const unsigned keys[] = {
        vkControl, vkReturn, vkSpace,        vkTab,          vkBack, vkDelete,   vkUp,   vkDown,
        vkLeft,    vkRight,  letterKey('A'), letterKey('T'), vkF1,   vkOemMinus, vkHome, vkEscape};
    for (bool ctrl : {false, true}) {
        for (unsigned key : keys) {
            setDocument({"ab", "cd"}, 0, 1);
            viewState.blinkCounter = 25;
            pressKey(key, ctrl);
            EXPECT_EQ(viewState.blinkCounter, 0) << std::hex << key << (ctrl ? " with Ctrl" : "");
        }
    }
}

TEST_F(KeyMapTest, CtrlIsAskedOnlyForTheKeysThatDependOnIt) {
    struct Case {
        unsigned key;
        int queries;
    };
    // The counts are exact: a key that depends on Ctrl asks once, and one that does not never
    // asks. A new shortcut on A, for example, would change its 0 to 1. The main plus key asks, the
    // keypad's vkAdd does not.
    const Case cases[] = {
        {vkControl, 0}, {vkReturn, 0},       {vkSpace, 0},        {vkTab, 0},
        {vkUp, 0},      {vkDown, 0},         {vkBack, 1},         {vkDelete, 1},
        {vkLeft, 1},    {vkRight, 1},        {letterKey('O'), 1}, {letterKey('G'), 1},
        {vkOemPlus, 1}, {letterKey('A'), 0}, {letterKey('Z'), 0}, {vkF1, 0},
        {vkHome, 0},    {vkEscape, 0},       {vkOemComma, 0},     {vkAdd, 0},
    };
    for (const Case& c : cases) {
        setDocument({"ab"}, 0, 1);
        // The host's counter adds up over presses, so it is cleared just before the one being
        // measured.
        fakeHost.ctrlQueries = 0;
        pressKey(c.key, false);
        EXPECT_EQ(fakeHost.ctrlQueries, c.queries) << std::hex << c.key;
    }
}

TEST_F(KeyMapTest, ShortcutKeysWithoutCtrlFallThroughAndType) {
    const char letters[] = {'O', 'F', 'S', 'V', 'H', 'T', 'L', 'K', 'J', 'R', 'G'};
    for (char letter : letters) {
        SCOPED_TRACE(letter);
        resetAllRecords();
        setSolidTestFont(8, 8);
        viewState.colouringEnabled = true;
        // Gives a paste something to insert, so a V wrongly taken as a shortcut would change the
        // line as well as the count of clipboard reads.
        fakeHost.clipboardText = "clip";
        setDocument({"x"}, 0, 1);
        // Copied after the setup, so that the flags below are compared with the state right before
        // the press.
        const ViewState viewBefore = viewState;
        EXPECT_TRUE(pressKey(letterKey(letter), false));
        EXPECT_TRUE(colourPassRan());
        // The press alone types nothing in these tests, so the character message is sent by hand.
        // Lower-case letters lie 32 above upper-case ones in ASCII: 'O' is 79 and 'o' 111.
        typeKey(static_cast<char>(letter + ('a' - 'A')));
        EXPECT_EQ(documentState.lines, (Lines{std::string("x") + char(letter + ('a' - 'A'))}));
        EXPECT_EQ(fakeHost.openDialogs, 0);
        EXPECT_EQ(fakeHost.clipboardReads, 0);
        EXPECT_EQ(fakeHost.soundsPlayed, 0);
        EXPECT_EQ(viewState.lightTheme, viewBefore.lightTheme);
        EXPECT_EQ(viewState.showLineNumbers, viewBefore.showLineNumbers);
        EXPECT_EQ(viewState.colouringEnabled, viewBefore.colouringEnabled);
        EXPECT_EQ(viewState.waveEffect, viewBefore.waveEffect);
        EXPECT_EQ(viewState.particlesEnabled, viewBefore.particlesEnabled);
        EXPECT_EQ(viewState.smoothScroll, viewBefore.smoothScroll);
    }
    // The zoom keys leave no typed text to check here; without Ctrl the scale has to stay at its
    // start value of 2.
    for (unsigned key : {vkOemPlus, vkOemMinus}) {
        EXPECT_TRUE(pressKey(key, false));
        EXPECT_EQ(viewState.pixelScale, 2);
    }
}

TEST_F(KeyMapTest, KeysWithoutAFunctionCostAColourPassAndGoOn) {
    // Ctrl makes no difference to these keys: with or without it they are not used up, and the
    // pass they cost finds the text and caret unchanged.
    for (unsigned key : {vkHome, vkF1, vkEscape, 0x21u /* Page Up */, 0x2Du /* Insert */}) {
        for (bool ctrl : {false, true}) {
            setDocument({"ab"}, 0, 1);
            forgetColourPass();
            EXPECT_TRUE(pressKey(key, ctrl)) << std::hex << key;
            EXPECT_TRUE(colourPassRan());
            EXPECT_EQ(documentState.editLine, "ab");
            EXPECT_EQ(documentState.caretCol, 1);
        }
    }
}

TEST_F(KeyMapTest, AutoRepeatTypesAgainOnEveryRepeat) {
    setDocument({""}, 0, 0);
    for (int repeat = 0; repeat < 3; ++repeat) {
        // Set again on each round: left at 0 by the press before, the counter would pass the check
        // below even if a repeated press no longer restarted it.
        viewState.blinkCounter = 9;
        // A held key sends press and character again with no release between, so three rounds give
        // "eee".
        pressKey(letterKey('E'));
        EXPECT_EQ(viewState.blinkCounter, 0);
        typeKey('e');
    }
    EXPECT_EQ(documentState.lines, (Lines{"eee"}));
}

} // namespace

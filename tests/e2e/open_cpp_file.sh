#!/usr/bin/env bash
# tessavon.exe sample.cpp with an 8 x 8 block font: the caption names the file, and every cell of
# the client area shows its stripe or its token's colour at the place the cell rule gives it:
# row r at y = 16 r, column c at x = 16 c (8 x 8 glyphs at the start scale of 2).
source "$(dirname "$0")/lib.sh"
e2e_case_begin
e2e_write_block_font "$CASE_DIR/font.txt"
printf ' int x = 42;\nvector<int> v;\n"s" //x\n\n' >"$CASE_DIR/sample.cpp"

cell=16
caret_row_stripe=333333 other_stripe=191919 background=000000
keyword=1166ff plain=eeeeee operator=00ffff literal=ff00ff library=44cc44 caret=999999

# row, first column, last column, colour: the cells of the document, blanks included.
# Row 0 is the caret row; its column 0 is a blank under the caret block and is checked apart.
expected_cells="
0 1 3 $keyword
0 4 4 $caret_row_stripe
0 5 5 $plain
0 6 6 $caret_row_stripe
0 7 7 $operator
0 8 8 $caret_row_stripe
0 9 10 $literal
0 11 11 $operator
0 12 12 $caret_row_stripe
1 0 5 $library
1 6 6 $operator
1 7 9 $keyword
1 10 10 $operator
1 11 11 $other_stripe
1 12 12 $plain
1 13 13 $operator
1 14 14 $other_stripe
2 0 2 $literal
2 3 3 $other_stripe
2 4 6 $literal
2 7 7 $other_stripe
3 0 0 $other_stripe
"

e2e_start_editor sample.cpp
e2e_wait_main_window
e2e_wait_caption "$MAIN_WINDOW" "Tessavon - sample.cpp"

# The caret block blinks on the cell of column 0, which holds a blank.
e2e_wait_pixel "$MAIN_WINDOW" 0 0 $caret_row_stripe 10 "the caret block to hide"
e2e_expect_rect 0 0 $cell $cell $caret_row_stripe "caret cell with the caret hidden"
while read -r row first last colour; do
    [ -n "$row" ] || continue
    e2e_expect_rect $((first * cell)) $((row * cell)) $(((last - first + 1) * cell)) $cell "$colour" \
        "row $row, columns $first to $last"
done <<<"$expected_cells"

right=$((SHOT_WIDTH - 1)) bottom=$((SHOT_HEIGHT - 1))
e2e_expect_pixel $right 0 $caret_row_stripe "caret row stripe at the right edge"
e2e_expect_pixel $right $((cell - 1)) $caret_row_stripe "caret row stripe at the right edge"
for row in 1 2 3; do
    e2e_expect_pixel $right $((row * cell)) $other_stripe "row $row stripe at the right edge"
    e2e_expect_pixel $right $((row * cell + cell - 1)) $other_stripe "row $row stripe at the right edge"
done
e2e_expect_pixel 0 $((4 * cell)) $background "background below the last row"
e2e_expect_pixel $right $((4 * cell)) $background "background below the last row"
e2e_expect_pixel 0 $bottom $background "background at the bottom"
e2e_expect_pixel $right $bottom $background "background at the bottom"

e2e_wait_pixel "$MAIN_WINDOW" 0 0 $caret 10 "the caret block to show"
e2e_expect_rect 0 0 $cell $cell $caret "caret block"
e2e_expect_pixel $cell 0 $keyword "the cell right of the caret block"
e2e_expect_pixel 0 $cell $library "the cell below the caret block"

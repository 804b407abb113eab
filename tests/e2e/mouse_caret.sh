#!/usr/bin/env bash
# The left button places the caret in the cell under the mouse, and while it is held the caret
# follows the mouse. With an 8 x 8 block font at the start scale of 2, cell (c, r) is the square
# at x = 16 c, y = 16 r; the caret's row shows the caret-row stripe, and the caret block shows on
# a blank cell or the cell past the end of a line.
source "$(dirname "$0")/lib.sh"
e2e_case_begin
e2e_write_block_font "$CASE_DIR/font.txt"
printf 'abcdef\nab  cd\nabcdef\na\n' >"$CASE_DIR/caret.txt"

cell=16
caret_row_stripe=333333 other_stripe=191919 caret=999999

# expect_caret_row ROW: the caret-row stripe at the right edge of ROW and of no other row.
expect_caret_row() {
    local row right=$((SHOT_WIDTH - 1))
    for row in 0 1 2 3; do
        if [ "$row" = "$1" ]; then
            e2e_expect_pixel $right $((row * cell + 1)) $caret_row_stripe "row $row is the caret row"
        else
            e2e_expect_pixel $right $((row * cell + 1)) $other_stripe "row $row is not the caret row"
        fi
    done
}

# wait_caret_block COL ROW: the caret block shows in the cell, which holds no text.
wait_caret_block() {
    e2e_wait_pixel "$MAIN_WINDOW" $(($1 * cell + 8)) $(($2 * cell + 8)) $caret 10 "the caret block in cell ($1, $2)"
    e2e_expect_rect $(($1 * cell)) $(($2 * cell)) $cell $cell $caret "the caret block in cell ($1, $2)"
}

e2e_start_editor caret.txt
e2e_wait_main_window
e2e_wait_caption "$MAIN_WINDOW" "Tessavon - caret.txt"
e2e_screenshot "$MAIN_WINDOW"
expect_caret_row 0

# A click on the first blank of row 1, in the right half of its cell.
e2e_mouse_click "$MAIN_WINDOW" $((2 * cell + 13)) $((cell + 3)) 1
wait_caret_block 2 1
expect_caret_row 1
e2e_expect_pixel $((3 * cell + 8)) $((cell + 8)) $caret_row_stripe "the blank after the caret"

# A click right of the end of a line puts the caret at its end.
e2e_mouse_click "$MAIN_WINDOW" $((12 * cell)) $((3 * cell + 8)) 1
wait_caret_block 1 3
expect_caret_row 3

# A held drag: the caret follows the pointer on every frame while the button is down, and the
# blink stays on.
e2e_mouse_move "$MAIN_WINDOW" $((3 * cell + 4)) $((cell + 4))
xdotool mousedown 1
wait_caret_block 3 1
expect_caret_row 1
e2e_mouse_move "$MAIN_WINDOW" $((9 * cell)) $((2 * cell + 4))
wait_caret_block 6 2
expect_caret_row 2
e2e_mouse_move "$MAIN_WINDOW" $((2 * cell + 1)) $((cell + 15))
wait_caret_block 2 1
for _ in 1 2 3 4 5 6; do # held still for more than one blink period: the block never hides
    sleep 0.2
    e2e_screenshot "$MAIN_WINDOW"
    e2e_expect_pixel $((2 * cell + 8)) $((cell + 8)) $caret "the caret block while the button is held"
done
xdotool mouseup 1

# After the release the pointer moves on without the caret.
e2e_mouse_move "$MAIN_WINDOW" $((9 * cell)) $((3 * cell + 4))
sleep 0.3
e2e_wait_pixel "$MAIN_WINDOW" $((2 * cell + 8)) $((cell + 8)) $caret 10 "the caret block to stay in cell (2, 1)"
expect_caret_row 1

#!/usr/bin/env bash
# A quick click, whose press and release reach the editor between two frames, places the caret
# as a held one does; a quick right click cycles the word under it once. 8 x 8 block font at the
# start scale: cells of 16; the caret block shows on a blank cell or past the end of a line.
# The document is coloured (.cpp), where the words are plain text until the right click.
source "$(dirname "$0")/lib.sh"
e2e_case_begin
e2e_write_block_font "$CASE_DIR/font.txt"
printf 'abcdef\nab  cd\nabcdef\na\n' >"$CASE_DIR/click.cpp"
cell=16 caret=999999 caret_row_stripe=333333 other_stripe=191919 plain=eeeeee library=44cc44

# quick_click COL ROW: one press and release at once in the cell, then the caret block there
# and the caret-row stripe on its row only.
quick_click() {
    local row right
    e2e_mouse_move "$MAIN_WINDOW" $(($1 * cell + 5)) $(($2 * cell + 5))
    sleep 0.1
    xdotool click 1
    e2e_wait_pixel "$MAIN_WINDOW" $(($1 * cell + 8)) $(($2 * cell + 8)) $caret 10 "the caret block in cell ($1, $2)"
    sleep 0.3 # later frames see the button up and leave the caret there
    e2e_screenshot "$MAIN_WINDOW"
    e2e_expect_rect $(($1 * cell)) $(($2 * cell)) $cell $cell $caret "the caret block in cell ($1, $2)"
    right=$((SHOT_WIDTH - 1))
    for row in 0 1 2 3; do
        if [ "$row" = "$2" ]; then
            e2e_expect_pixel $right $((row * cell + 1)) $caret_row_stripe "row $row is the caret row"
        else
            e2e_expect_pixel $right $((row * cell + 1)) $other_stripe "row $row is not the caret row"
        fi
    done
}

e2e_start_editor click.cpp
e2e_wait_main_window
e2e_wait_caption "$MAIN_WINDOW" "Tessavon - click.cpp"
e2e_wait_pixel "$MAIN_WINDOW" $((cell + 8)) $((2 * cell + 8)) $plain 10 "abcdef in plain text"

quick_click 2 1
quick_click 1 3
quick_click 3 1
quick_click 6 2

# The pointer moves on without a button: the caret stays (waited for, since by now it blinks).
e2e_mouse_move "$MAIN_WINDOW" $((cell + 4)) $((3 * cell + 4))
sleep 0.3
e2e_wait_pixel "$MAIN_WINDOW" $((6 * cell + 8)) $((2 * cell + 8)) $caret 10 "the caret block in cell (6, 2) after the pointer moved on"
e2e_expect_pixel $((SHOT_WIDTH - 1)) $((2 * cell + 1)) $caret_row_stripe "row 2 is the caret row after the pointer moved on"

# A quick right click on a word (colouring is on for .cpp): one step of its cycle, to a library
# name, on both rows that hold it.
e2e_mouse_move "$MAIN_WINDOW" $((2 * cell + 3)) $((2 * cell + 10))
sleep 0.1
xdotool click 3
e2e_wait_pixel "$MAIN_WINDOW" $((cell + 8)) $((2 * cell + 8)) $library 10 "abcdef in the library colour"
sleep 0.3 # one cycle only: later frames see the button up
e2e_screenshot "$MAIN_WINDOW"
e2e_expect_rect 0 $((2 * cell)) $((6 * cell)) $cell $library "abcdef of row 2 in the library colour"
e2e_expect_rect 0 0 $((6 * cell)) $cell $library "abcdef of row 0 in the library colour"

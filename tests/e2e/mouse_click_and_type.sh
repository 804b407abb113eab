#!/usr/bin/env bash
# The caret that a click or a drag places is where typing goes: a click in one cell and a drag
# to another, each followed by a typed character, then Ctrl+S; the saved bytes show both
# characters at the cells the mouse chose (8 x 8 block font, cells of 16 x 16).
source "$(dirname "$0")/lib.sh"
e2e_case_begin
e2e_write_block_font "$CASE_DIR/font.txt"
printf 'abcdef\nab  cd\nxyz\n' >"$CASE_DIR/type.txt"
cell=16

printf 'abcdef\r\nab q cd\r\nxyzw\r\n' >"$CASE_DIR/expected"
saved_as_expected() {
    cmp -s "$CASE_DIR/type.txt" "$CASE_DIR/expected"
}

e2e_start_editor type.txt
e2e_wait_main_window
e2e_wait_caption "$MAIN_WINDOW" "Tessavon - type.txt"

# A click in the right half of the cell of column 3, row 1: the caret goes in front of it.
e2e_mouse_click "$MAIN_WINDOW" $((3 * cell + 12)) $((cell + 5)) 1
e2e_wait_pixel "$MAIN_WINDOW" $((3 * cell + 8)) $((cell + 8)) 999999 10 "the caret block in cell (3, 1)"
e2e_press q "$MAIN_WINDOW"

# A drag from row 0 to the end of row 2.
e2e_mouse_move "$MAIN_WINDOW" 4 4
xdotool mousedown 1
e2e_mouse_move "$MAIN_WINDOW" $((10 * cell)) $((2 * cell + 4))
e2e_wait_pixel "$MAIN_WINDOW" $((3 * cell + 8)) $((2 * cell + 8)) 999999 10 "the caret block at the end of row 2"
xdotool mouseup 1
e2e_press w "$MAIN_WINDOW"

e2e_press ctrl+s "$MAIN_WINDOW"
e2e_wait_until 10 "the saved file to hold q and w where the mouse put the caret" saved_as_expected

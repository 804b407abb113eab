#!/usr/bin/env bash
# A drag that leaves the window and ends out there ends the drag: the pointer that comes back
# without a button moves no caret, and typed letters go in order where the drag left the caret.
# Past an edge the drag acts as at that edge. 8 x 8 block font at the start scale: cells of 16.
source "$(dirname "$0")/lib.sh"
e2e_case_begin
e2e_write_block_font "$CASE_DIR/font.txt"
printf 'abcdef\nab  cd\nxyz\n' >"$CASE_DIR/drag.txt"
cell=16 caret=999999

printf 'abcdef\r\nab  cdpqr\r\nxyz\r\n' >"$CASE_DIR/expected"

wait_caret_block() {
    e2e_wait_pixel "$MAIN_WINDOW" $(($1 * cell + 8)) $(($2 * cell + 8)) $caret 10 "$3"
}

e2e_start_editor drag.txt
e2e_wait_main_window
e2e_wait_caption "$MAIN_WINDOW" "Tessavon - drag.txt"
e2e_window_geometry "$MAIN_WINDOW"
width=$GEOMETRY_WIDTH height=$GEOMETRY_HEIGHT

# Pressed on the blank of row 1; out past the top edge, right of row 0's end: the caret goes
# to that end (the window stands a little below the screen's top, so a point above it exists).
e2e_mouse_move "$MAIN_WINDOW" $((2 * cell + 4)) $((cell + 4))
xdotool mousedown 1
wait_caret_block 2 1 "the caret block where the button went down"
((GEOMETRY_Y >= 15)) || e2e_fail "the window stands at y $GEOMETRY_Y, with no room above it"
e2e_mouse_move "$MAIN_WINDOW" $((7 * cell + 4)) -12
wait_caret_block 6 0 "the caret at the end of row 0 while the drag is above the window"
# Out past the bottom edge: the caret goes to the last row.
e2e_mouse_move "$MAIN_WINDOW" $((7 * cell + 4)) $((height + 40))
wait_caret_block 3 2 "the caret at the end of the last row while the drag is below the window"
# Out past the right edge on row 1, where the button is let go: the caret stays at its end.
e2e_mouse_move "$MAIN_WINDOW" $((width + 60)) $((cell + 4))
wait_caret_block 6 1 "the caret at the end of row 1 while the drag is right of the window"
xdotool mouseup 1
sleep 0.2

# Back over row 2 with no button held, then three letters.
e2e_mouse_move "$MAIN_WINDOW" $((cell + 4)) $((2 * cell + 4))
sleep 0.3
xdotool type --delay 100 --window "$MAIN_WINDOW" pqr 2>/dev/null
e2e_press ctrl+s "$MAIN_WINDOW"
e2e_wait_file_bytes "$CASE_DIR/drag.txt" "$CASE_DIR/expected"

#!/usr/bin/env bash
# The wheel with smooth scrolling off: every notch scrolls one whole row, up to the top and down
# to the row where the last line leaves one empty row below it. Line i holds i mod 16 + 1 cells
# of text (8 x 8 block font, cells of 16 x 16), so the length of the top row's text tells which
# line stands there.
source "$(dirname "$0")/lib.sh"
e2e_case_begin
e2e_write_block_font "$CASE_DIR/font.txt"
e2e_write_ragged_lines "$CASE_DIR/lines.txt"

cell=16 background=000000

# shows_line_at SCREEN_ROW LINE: the caret stays on line 0, for the wheel never moves it.
shows_line_at() {
    e2e_shows_ragged_line_at "$MAIN_WINDOW" $(($1 * cell + 8)) "$2"
}

wait_top_line() {
    e2e_wait_until 10 "line $1 at the top of the window" shows_line_at 0 "$1"
}

e2e_start_editor lines.txt
e2e_wait_main_window
e2e_wait_caption "$MAIN_WINDOW" "Tessavon - lines.txt"
e2e_window_geometry "$MAIN_WINDOW"
height=$GEOMETRY_HEIGHT

e2e_wheel "$MAIN_WINDOW" 1 down
wait_top_line 1
e2e_wheel "$MAIN_WINDOW" 2 down
wait_top_line 3
e2e_wheel "$MAIN_WINDOW" 1 up
wait_top_line 2
e2e_wheel "$MAIN_WINDOW" 5 up # the top stops the view
wait_top_line 0
shows_line_at 1 1 || e2e_fail "line 1 is not in the second row"

# Down to the end: the largest top row s for which lines s to 99 and one row more fill the window.
stop=$((101 - (height + cell - 1) / cell))
e2e_wheel "$MAIN_WINDOW" 120 down
wait_top_line "$stop"
last_row=$((99 - stop))
shows_line_at "$last_row" 99 || e2e_fail "line 99 is not in screen row $last_row"
if (((last_row + 1) * cell < height)); then
    e2e_expect_pixel 8 $(((last_row + 1) * cell)) $background "the empty row below the last line"
fi
e2e_wheel "$MAIN_WINDOW" 3 down # no further
sleep 0.3
shows_line_at 0 "$stop" || e2e_fail "the view went past line $stop"

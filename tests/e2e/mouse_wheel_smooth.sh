#!/usr/bin/env bash
# The wheel with smooth scrolling on (Ctrl+K): a notch gives the view momentum that friction
# spends over many frames, close to 10 rows in all; at the end of the document the view stops
# with the bottom edge of the last line on the bottom edge of the window. Ctrl+K again brings
# the view back to a whole row. Line i holds i mod 16 + 1 cells of text (8 x 8 block font, cells
# of 16 x 16), so the length of a row's text tells which line stands there.
source "$(dirname "$0")/lib.sh"
e2e_case_begin
e2e_write_block_font "$CASE_DIR/font.txt"
e2e_write_ragged_lines "$CASE_DIR/lines.txt"

cell=16 text=eeeeee

# shows_line_at Y LINE: the pixel row Y shows LINE's length of text, then its stripe.
shows_line_at() {
    e2e_shows_ragged_line_at "$MAIN_WINDOW" "$1" "$2"
}

e2e_start_editor lines.txt
e2e_wait_main_window
e2e_wait_caption "$MAIN_WINDOW" "Tessavon - lines.txt"
e2e_window_geometry "$MAIN_WINDOW"
height=$GEOMETRY_HEIGHT
e2e_press ctrl+k "$MAIN_WINDOW"
sleep 0.2

# One notch glides to just short of row 10: line 10 ends up within a pixel of the top edge.
e2e_wheel "$MAIN_WINDOW" 1 down
e2e_wait_until 10 "line 10 at the top of the window" shows_line_at 1 10
e2e_wait_until 10 "line 11 in the second row" shows_line_at $((cell + 1)) 11
e2e_wheel "$MAIN_WINDOW" 1 up
e2e_wait_until 10 "line 0 at the top of the window again" shows_line_at 1 0

# Down to the end: the last line's bottom edge on the window's bottom edge, no empty row.
e2e_wheel "$MAIN_WINDOW" 30 down
e2e_wait_until 20 "line 99 at the bottom edge" shows_line_at $((height - 1)) 99
e2e_wait_until 10 "line 99 at the bottom edge" shows_line_at $((height - cell)) 99
e2e_expect_pixel 8 $((height - 1)) $text "the last pixel row"

# Smooth scrolling off: the next frame rounds the view to a whole row, and each notch is a row.
e2e_press ctrl+k "$MAIN_WINDOW"
stop=$((100 - height / cell)) # the smooth stop, 100 - H / 16, rounded
if ((height % cell * 2 > cell)); then stop=$((stop - 1)); fi # halves round up
e2e_wait_until 10 "line $stop at the top after the rounding" shows_line_at 1 "$stop"
e2e_wait_until 10 "line $stop at the top after the rounding" shows_line_at $((cell - 1)) "$stop"

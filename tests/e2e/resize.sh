#!/usr/bin/env bash
# After a resize the next frame fills the new client area: the stripes of a long document reach
# the new right and bottom edges, larger and smaller alike.
source "$(dirname "$0")/lib.sh"
e2e_case_begin
e2e_copy_shipped_font
# Empty lines: nothing but stripes, so every corner shows a stripe.
printf '\n%.0s' {1..200} >"$CASE_DIR/long.txt"
read -r _ cell_height < <(e2e_shipped_cell_size)

expect_filled() {
    local width=$1 height=$2
    e2e_wait_until 10 "the window to become ${width}x${height}" e2e_window_size_is "$MAIN_WINDOW" "$width" "$height"
    e2e_wait_pixel "$MAIN_WINDOW" $((width - 1)) $((height - 1)) 191919 10 "a stripe at the bottom right corner"
    e2e_expect_pixel $((width - 1)) 0 333333 "the caret row stripe at the right edge"
    e2e_expect_pixel 0 $((height - 1)) 191919 "a stripe at the bottom left corner"
    e2e_expect_pixel $((width - 1)) "$cell_height" 191919 "the second row's stripe at the right edge"
}

e2e_start_editor long.txt
e2e_wait_main_window
e2e_wait_caption "$MAIN_WINDOW" "Tessavon - long.txt"
e2e_window_geometry "$MAIN_WINDOW"
expect_filled "$GEOMETRY_WIDTH" "$GEOMETRY_HEIGHT"

xdotool windowsize "$MAIN_WINDOW" 640 720
expect_filled 640 720
xdotool windowsize "$MAIN_WINDOW" 200 150
expect_filled 200 150

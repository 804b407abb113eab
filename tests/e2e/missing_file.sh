#!/usr/bin/env bash
# tessavon.exe missing.cpp: the Info box names the path; after OK the editor runs with one empty
# line under the caption "Tessavon".
source "$(dirname "$0")/lib.sh"
e2e_case_begin
e2e_copy_shipped_font
read -r cell_width cell_height < <(e2e_shipped_cell_size)

e2e_start_editor missing.cpp
e2e_wait_message_box
e2e_expect_caption "$BOX_WINDOW" Info
e2e_expect_message_box_text "Uh oh, looks like missing.cpp does not exist!"
e2e_press Return "$BOX_WINDOW"
e2e_wait_message_box_gone

e2e_wait_main_window
e2e_expect_caption "$MAIN_WINDOW" Tessavon
e2e_editor_running || e2e_fail "the editor ended after the Info box"

# One empty line: its stripe and the blinking caret block, then only background.
e2e_wait_pixel "$MAIN_WINDOW" 0 0 999999 10 "the caret block to show"
e2e_expect_rect 0 0 "$cell_width" "$cell_height" 999999 "caret block"
e2e_expect_rect "$cell_width" 0 $((SHOT_WIDTH - cell_width)) "$cell_height" 333333 "caret row stripe"
e2e_expect_rect 0 "$cell_height" "$SHOT_WIDTH" $((SHOT_HEIGHT - cell_height)) 000000 "background"
e2e_wait_pixel "$MAIN_WINDOW" 0 0 333333 10 "the caret block to hide"

#!/usr/bin/env bash
# Alt+F4 asks "Are you sure you want to close?" in a box titled "Confirm": Cancel goes on
# editing, OK ends the process with exit code 0.
source "$(dirname "$0")/lib.sh"
e2e_case_begin
e2e_copy_shipped_font

e2e_start_editor
e2e_wait_main_window
e2e_wait_caption "$MAIN_WINDOW" Tessavon

e2e_press alt+F4 "$MAIN_WINDOW"
e2e_wait_message_box
e2e_expect_caption "$BOX_WINDOW" Confirm
e2e_expect_message_box_text "Are you sure you want to close?"
e2e_press Escape "$BOX_WINDOW"
e2e_wait_message_box_gone
e2e_editor_running || e2e_fail "the editor ended after Cancel"
# Frames go on: the caret block keeps blinking.
e2e_wait_pixel "$MAIN_WINDOW" 0 0 999999 10 "the caret block to show after Cancel"
e2e_wait_pixel "$MAIN_WINDOW" 0 0 333333 10 "the caret block to hide after Cancel"

e2e_press alt+F4 "$MAIN_WINDOW"
e2e_wait_message_box
e2e_expect_caption "$BOX_WINDOW" Confirm
e2e_press Return "$BOX_WINDOW"
e2e_wait_editor_exit 30
[ "$EDITOR_EXIT" = 0 ] || e2e_fail "exit code $EDITOR_EXIT after OK, expected 0"

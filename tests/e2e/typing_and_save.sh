#!/usr/bin/env bash
# Typing a few lines with no file loaded: Enter keeps the indent, Tab inserts four spaces,
# Backspace takes a character and Ctrl+Backspace a word; Ctrl+S then saves to the file that the
# first line names, byte for byte with CR LF line ends, and the caption stays "Tessavon".
source "$(dirname "$0")/lib.sh"
e2e_case_begin
e2e_write_block_font "$CASE_DIR/font.txt"

e2e_start_editor
e2e_wait_main_window
e2e_type out.txt "$MAIN_WINDOW"
for key in Return space space i f Tab x Return a b c BackSpace space c d ctrl+BackSpace BackSpace \
    ctrl+Return z ctrl+s; do
    e2e_press "$key" "$MAIN_WINDOW"
done

printf 'out.txt\r\n  if    x\r\n  ab\r\n  z\r\n' >"$CASE_DIR/expected"
e2e_wait_file_bytes "$CASE_DIR/out.txt" "$CASE_DIR/expected"
e2e_expect_caption "$MAIN_WINDOW" Tessavon

# The caret is drawn after the z on row 3: the caret block blinks there, cells of 16 pixels.
e2e_wait_pixel "$MAIN_WINDOW" $((3 * 16)) $((3 * 16)) 999999 10 "the caret block after the z"
e2e_expect_rect $((2 * 16)) $((3 * 16)) 16 16 eeeeee "the z"

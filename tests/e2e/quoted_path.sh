#!/usr/bin/env bash
# A path in double quotes, as Explorer passes it: the file between the quotes opens.
source "$(dirname "$0")/lib.sh"
e2e_case_begin
e2e_write_block_font "$CASE_DIR/font.txt"
printf 'int\n' >"$CASE_DIR/name with space.cpp"

# Wine puts an argument that holds blanks in double quotes: the command line is
# "name with space.cpp", quotes included.
e2e_start_editor "name with space.cpp"
e2e_wait_main_window
e2e_wait_caption "$MAIN_WINDOW" "Tessavon - name with space.cpp"
e2e_no_message_box || e2e_fail "a message box came up: $(e2e_message_box_texts)"

# The file's one line, the keyword int, is drawn in cells 0 to 2 of row 0.
e2e_wait_pixel "$MAIN_WINDOW" 0 0 1166ff 10 "the keyword in the first cell"
e2e_expect_rect 0 0 48 16 1166ff "the keyword int"
e2e_expect_pixel 48 0 333333 "the caret row stripe after the keyword"

#!/usr/bin/env bash
# Ctrl+F through the real open dialog. A bad font file is refused: a box titled "Tessavon" names
# the path the dialog gave and the reason, and the editor draws on with the font in use. A good
# one is drawn with from the next frame on.
source "$(dirname "$0")/lib.sh"
e2e_case_begin
e2e_write_block_font "$CASE_DIR/font.txt"
printf '0\n8\nab\n\n' >"$CASE_DIR/bad.txt"
printf '4\n4\na\n1111111111111111\n' >"$CASE_DIR/small.txt"

e2e_start_editor
e2e_wait_main_window
e2e_type a "$MAIN_WINDOW"

e2e_press ctrl+f "$MAIN_WINDOW"
e2e_choose_in_open_dialog bad.txt
e2e_wait_message_box
e2e_expect_caption "$BOX_WINDOW" Tessavon
refusal_shown() {
    e2e_message_box_texts | grep -qE '^The font file ".*\\bad\.txt" could not be loaded: .+'
}
e2e_wait_until 10 "a message that names bad.txt and the reason" refusal_shown
e2e_message_box_texts | tail -n 1
e2e_press Return "$BOX_WINDOW"
e2e_wait_message_box_gone

# The 8 x 8 font at scale 2: the a is one 16-pixel block, and typing goes on.
e2e_type a "$MAIN_WINDOW"
e2e_wait_pixel "$MAIN_WINDOW" 16 0 eeeeee 10 "the second a in the old font"
e2e_expect_rect 0 0 32 16 eeeeee "aa in the old font"

e2e_press ctrl+f "$MAIN_WINDOW"
e2e_choose_in_open_dialog small.txt
# 4 x 4 at scale 2: cells of 8, so the row ends at y 8.
e2e_wait_pixel "$MAIN_WINDOW" 0 12 000000 10 "the rows of the small font"
e2e_expect_rect 0 0 16 8 eeeeee "aa in the small font"
e2e_no_message_box || e2e_fail "a message box after a good font"

#!/usr/bin/env bash
# Ctrl+O shows the real open dialog. Cancel changes nothing; choosing a .cpp file loads it: the
# caption names the path the dialog gave, and the document shows at once in its token colours.
source "$(dirname "$0")/lib.sh"
e2e_case_begin
e2e_write_block_font "$CASE_DIR/font.txt"
printf 'int x;\n' >"$CASE_DIR/sample.cpp"
cell=16 keyword=1166ff plain=eeeeee operator=00ffff

e2e_start_editor
e2e_wait_main_window
e2e_wait_caption "$MAIN_WINDOW" Tessavon

e2e_press ctrl+o "$MAIN_WINDOW"
e2e_wait_open_dialog
e2e_press Escape "$DIALOG_WINDOW"
e2e_wait_message_box_gone
e2e_expect_caption "$MAIN_WINDOW" Tessavon
e2e_editor_running || e2e_fail "the editor ended after Cancel"

e2e_press ctrl+o "$MAIN_WINDOW"
e2e_choose_in_open_dialog sample.cpp
caption_names_sample() {
    local caption
    caption=$(e2e_caption "$MAIN_WINDOW")
    [[ $caption == "Tessavon - "*sample.cpp ]]
}
e2e_wait_until 20 "a caption that names sample.cpp" caption_names_sample
echo "caption: $(e2e_caption "$MAIN_WINDOW")"

e2e_wait_pixel "$MAIN_WINDOW" $cell 0 $keyword 10 "the keyword int"
e2e_expect_rect $cell 0 $((2 * cell)) $cell $keyword "int, right of the caret"
e2e_expect_rect $((4 * cell)) 0 $cell $cell $plain "x"
e2e_expect_rect $((5 * cell)) 0 $cell $cell $operator ";"

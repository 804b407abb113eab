#!/usr/bin/env bash
# A file of 2200 MB (sparse: NUL bytes that take no disk), past every 32-bit count and one line
# longer than a column can count. Opened from the command line and again with Ctrl+O over typed
# text, it is refused with an Info box each time; the editor runs on with the document and the
# caption it had, and Ctrl+S then saves the typed text.
source "$(dirname "$0")/lib.sh"
e2e_case_begin
e2e_write_block_font "$CASE_DIR/font.txt"
truncate -s 2200M "$CASE_DIR/big.txt"
refusal="Uh oh, big.txt is too large to open! Nothing was changed."

# Waits for the editor's message box, and fails at once when the editor ends instead.
box_or_end() {
    e2e_find_window DIALOG || ! e2e_editor_running
}
wait_box_alive() {
    e2e_wait_until 60 "a message box" box_or_end
    e2e_editor_running || e2e_fail "the editor ended while it loaded big.txt"
    e2e_wait_message_box
}

started=$(e2e_now_ms)
e2e_start_editor big.txt
wait_box_alive
e2e_expect_caption "$BOX_WINDOW" Info
e2e_expect_message_box_text "$refusal"
echo "refused from the command line after $(($(e2e_now_ms) - started)) ms"
e2e_press Return "$BOX_WINDOW"
e2e_wait_message_box_gone
e2e_wait_main_window
e2e_expect_caption "$MAIN_WINDOW" Tessavon
e2e_editor_running || e2e_fail "the editor ended after the Info box"

e2e_type keep "$MAIN_WINDOW"
e2e_press ctrl+o "$MAIN_WINDOW"
e2e_choose_in_open_dialog big.txt
wait_box_alive
e2e_expect_caption "$BOX_WINDOW" Info
# The dialog gives the full path, so the box names that.
dialog_refusal() {
    e2e_message_box_texts | grep -qx 'Uh oh, Z:\\.*\\big\.txt is too large to open! Nothing was changed\.'
}
e2e_wait_until 10 "a second box that refuses big.txt" dialog_refusal
e2e_press Return "$BOX_WINDOW"
e2e_wait_message_box_gone
e2e_editor_running || e2e_fail "the editor ended after the second Info box"
e2e_expect_caption "$MAIN_WINDOW" Tessavon

e2e_press ctrl+s "$MAIN_WINDOW"
printf 'keep\r\n' >"$CASE_DIR/expected"
e2e_wait_file_bytes "$CASE_DIR/keep" "$CASE_DIR/expected"

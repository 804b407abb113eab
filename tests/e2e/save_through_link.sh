#!/usr/bin/env bash
# A save through a symbolic link updates the file that the link points to, and the link stays a
# link to it; the save's temporary file lies beside that file and is gone afterwards.
source "$(dirname "$0")/lib.sh"
e2e_case_begin
e2e_write_block_font "$CASE_DIR/font.txt"
mkdir "$CASE_DIR/real"
printf 'old\n' >"$CASE_DIR/real/doc.txt"
ln -s real/doc.txt "$CASE_DIR/doc.txt"

e2e_start_editor doc.txt
e2e_wait_main_window
e2e_wait_caption "$MAIN_WINDOW" "Tessavon - doc.txt"
e2e_press x "$MAIN_WINDOW"
e2e_press ctrl+s "$MAIN_WINDOW"

printf 'xold\r\n' >"$CASE_DIR/expected"
e2e_wait_file_bytes "$CASE_DIR/real/doc.txt" "$CASE_DIR/expected"
[ -L "$CASE_DIR/doc.txt" ] || e2e_fail "doc.txt is no longer a symbolic link"
[ "$(readlink "$CASE_DIR/doc.txt")" = real/doc.txt ] ||
    e2e_fail "doc.txt now points to $(readlink "$CASE_DIR/doc.txt")"
e2e_no_message_box || e2e_fail "a message box after the save: $(e2e_message_box_texts)"
[ "$(ls -A "$CASE_DIR/real")" = doc.txt ] || e2e_fail "real/ holds $(ls -A "$CASE_DIR/real")"

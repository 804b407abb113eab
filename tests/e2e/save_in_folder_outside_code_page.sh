#!/usr/bin/env bash
# A document opened by a relative name in a folder whose own name the code page cannot hold
# (started from that folder) saves back into it: the name the save resolves the path to does
# not fit the code page, but the path as given names the same file.
source "$(dirname "$0")/lib.sh"
e2e_case_begin
CASE_DIR="$CASE_DIR/日本"
mkdir "$CASE_DIR"
e2e_write_block_font "$CASE_DIR/font.txt"
printf 'old\n' >"$CASE_DIR/doc.txt"

e2e_start_editor doc.txt
e2e_wait_main_window
e2e_wait_caption "$MAIN_WINDOW" "Tessavon - doc.txt"
e2e_press x "$MAIN_WINDOW"
e2e_press ctrl+s "$MAIN_WINDOW"

printf 'xold\r\n' >"$CASE_DIR/expected"
e2e_wait_file_bytes "$CASE_DIR/doc.txt" "$CASE_DIR/expected"
e2e_no_message_box || e2e_fail "a message box after the save: $(e2e_message_box_texts)"
left=$(ls -A "$CASE_DIR" | tr '\n' ' ')
[ "$left" = "doc.txt editor.log expected font.txt " ] || e2e_fail "the folder holds $left"

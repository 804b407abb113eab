#!/usr/bin/env bash
# A document whose Windows path is 250 characters long, ten short of MAX_PATH, opens, takes a
# typed character and saves with Ctrl+S: the save's temporary file has a short name of its own
# in the same folder, so it stays within the limit, and nothing but the document is left.
source "$(dirname "$0")/lib.sh"
e2e_case_begin
e2e_write_block_font "$CASE_DIR/font.txt"

case_folder=$(winepath -w "$CASE_DIR" 2>/dev/null)
[ -n "$case_folder" ] || e2e_fail "winepath gave no Windows path for $CASE_DIR"
name=doc.txt
# <case folder>\<long folder>\doc.txt is 250 characters.
long_length=$((250 - ${#case_folder} - 1 - 1 - ${#name}))
((long_length > 20)) || e2e_fail "the case folder's path ${case_folder} is too long for this test"
long_folder=$(printf 'f%.0s' $(seq "$long_length"))
mkdir "$CASE_DIR/$long_folder"
target="$case_folder\\$long_folder\\$name"
((${#target} == 250)) || e2e_fail "the target path has ${#target} characters, expected 250"
printf 'first\nsecond\n' >"$CASE_DIR/$long_folder/$name"

e2e_start_editor "$target"
e2e_wait_main_window
e2e_wait_caption "$MAIN_WINDOW" "Tessavon - $target"
e2e_press x "$MAIN_WINDOW"
e2e_press ctrl+s "$MAIN_WINDOW"

printf 'xfirst\r\nsecond\r\n' >"$CASE_DIR/expected"
e2e_wait_file_bytes "$CASE_DIR/$long_folder/$name" "$CASE_DIR/expected"
e2e_no_message_box || e2e_fail "a message box after the save"
left=$(ls -A "$CASE_DIR/$long_folder")
[ "$left" = "$name" ] || e2e_fail "the folder holds \"$left\" after the save, expected only $name"

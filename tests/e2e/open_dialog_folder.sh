#!/usr/bin/env bash
# The open dialog leaves the current folder alone. Started with a relative path, the editor
# looks into another folder with Ctrl+F and takes a font from there; Ctrl+S then still saves to
# the file it opened, and nothing of that name appears in the other folder.
source "$(dirname "$0")/lib.sh"
e2e_case_begin
e2e_write_block_font "$CASE_DIR/font.txt"
mkdir "$CASE_DIR/other"
e2e_write_block_font "$CASE_DIR/other/block.txt"
printf 'first\n' >"$CASE_DIR/doc.txt"

e2e_start_editor doc.txt
e2e_wait_main_window
e2e_wait_caption "$MAIN_WINDOW" "Tessavon - doc.txt"
e2e_press x "$MAIN_WINDOW"

# The dialog browses into the folder first, as a user does, and then takes the file there.
e2e_press ctrl+f "$MAIN_WINDOW"
e2e_wait_open_dialog
e2e_window_geometry "$DIALOG_WINDOW"
xdotool mousemove $((GEOMETRY_X + 240)) $((GEOMETRY_Y + 190)) click 1
xdotool type other
xdotool key Return
# The browse shows nothing that X can read; a moment lets the dialog finish it.
sleep 1
xdotool type block.txt
xdotool key Return
e2e_wait_until 30 "the open dialog to close" e2e_window_gone "$DIALOG_WINDOW"
e2e_no_message_box || e2e_fail "a message box after choosing the font: $(e2e_message_box_texts)"
e2e_press ctrl+s "$MAIN_WINDOW"

printf 'xfirst\r\n' >"$CASE_DIR/expected"
saved_somewhere() {
    e2e_same_bytes "$CASE_DIR/doc.txt" "$CASE_DIR/expected" || [ -e "$CASE_DIR/other/doc.txt" ]
}
e2e_wait_until 20 "the save" saved_somewhere
[ ! -e "$CASE_DIR/other/doc.txt" ] || e2e_fail "the save went to other\doc.txt"
e2e_wait_file_bytes "$CASE_DIR/doc.txt" "$CASE_DIR/expected"
left=$(ls -A "$CASE_DIR/other")
[ "$left" = block.txt ] || e2e_fail "the other folder holds \"$left\", expected only block.txt"

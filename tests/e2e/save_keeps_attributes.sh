#!/usr/bin/env bash
# A save keeps the attributes of the file it replaces: a hidden file stays hidden. (Wine keeps a
# file's attributes in its extended attribute user.DOSATTRIB; its ReplaceFile carries neither
# them nor the Unix permissions over, so the permissions are not tested here.)
source "$(dirname "$0")/lib.sh"
e2e_case_begin
e2e_write_block_font "$CASE_DIR/font.txt"
printf 'old\n' >"$CASE_DIR/hidden.txt"

attrib() {
    (cd "$CASE_DIR" && WINEDEBUG=-all wine cmd /c attrib "$@" </dev/null 2>/dev/null)
}
hidden_attribute_shown() {
    attrib hidden.txt | grep -q '^[A-Z ]*H[A-Z ]* [A-Z]:'
}
attrib +h hidden.txt >/dev/null
hidden_attribute_shown || e2e_fail "hidden.txt could not be made hidden: $(attrib hidden.txt)"

e2e_start_editor hidden.txt
e2e_wait_main_window
e2e_wait_caption "$MAIN_WINDOW" "Tessavon - hidden.txt"
e2e_press x "$MAIN_WINDOW"
e2e_press ctrl+s "$MAIN_WINDOW"

printf 'xold\r\n' >"$CASE_DIR/expected"
e2e_wait_file_bytes "$CASE_DIR/hidden.txt" "$CASE_DIR/expected"
e2e_no_message_box || e2e_fail "a message box after the save: $(e2e_message_box_texts)"
hidden_attribute_shown || e2e_fail "hidden.txt is no longer hidden after the save: $(attrib hidden.txt)"

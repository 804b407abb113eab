#!/usr/bin/env bash
# Ctrl+V pastes the clipboard text that a real X client holds, CR LF and all, at the caret. The
# paste is on line 0 with no file loaded, so Ctrl+S names the file by the first line as it was
# before the paste, and writes the pasted text: its CR LF as it stands, its lone CR as it is.
# (Wine's clipboard turns a lone LF of X text into CR LF, so the clipboard holds none.)
source "$(dirname "$0")/lib.sh"
e2e_case_begin
e2e_write_block_font "$CASE_DIR/font.txt"

XCLIP_PID=""
paste_case_end() {
    local status=$?
    if [ -n "$XCLIP_PID" ]; then
        kill "$XCLIP_PID" 2>/dev/null || true
        wait "$XCLIP_PID" 2>/dev/null || true
    fi
    (exit "$status")
    e2e_case_end
}
trap paste_case_end EXIT

# -quiet keeps xclip in the foreground, serving the selection until it is ended.
printf 'p\r\nq\rr' >"$CASE_DIR/clip"
xclip -selection clipboard -quiet -i "$CASE_DIR/clip" </dev/null >/dev/null 2>&1 &
XCLIP_PID=$!
clipboard_ready() {
    xclip -selection clipboard -o 2>/dev/null | cmp -s - "$CASE_DIR/clip"
}
e2e_wait_until 10 "xclip to hold the clipboard" clipboard_ready

e2e_start_editor
e2e_wait_main_window
e2e_type p.txt "$MAIN_WINDOW"
e2e_press ctrl+v "$MAIN_WINDOW"
e2e_press ctrl+s "$MAIN_WINDOW"

printf 'p.txtp\r\nq\rr\r\n' >"$CASE_DIR/expected"
e2e_wait_file_bytes "$CASE_DIR/p.txt" "$CASE_DIR/expected"
[ ! -e "$CASE_DIR/p.txtp" ] || e2e_fail "the save took the name from after the paste"

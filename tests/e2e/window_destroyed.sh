#!/usr/bin/env bash
# WM_DESTROY ends the process within seconds, with exit code 0, and asks nothing: no "Confirm"
# box comes. Wine sends no message at all when the X window is destroyed from outside (xdotool
# windowclose), so another program posts the WM_DESTROY, as a program can on Windows.
source "$(dirname "$0")/lib.sh"
e2e_case_begin
: "${E2E_POST_MESSAGE:?E2E_POST_MESSAGE names post_message.exe}"
[ -f "$E2E_POST_MESSAGE" ] || e2e_fail "$E2E_POST_MESSAGE is not built (cmake --build --preset windows)"
e2e_copy_shipped_font
wm_destroy=2

e2e_start_editor
e2e_wait_main_window
e2e_wait_caption "$MAIN_WINDOW" Tessavon

WINEDEBUG=-all wine "$E2E_POST_MESSAGE" Tessavon "$wm_destroy" </dev/null >/dev/null 2>&1 ||
    e2e_fail "post_message.exe could not post WM_DESTROY to the window \"Tessavon\""
if ! (e2e_wait_until 10 "tessavon.exe to end" e2e_editor_not_running); then
    e2e_message_box_texts >&2
    e2e_fail "the editor runs on after WM_DESTROY"
fi
e2e_wait_editor_exit 1
[ "$EDITOR_EXIT" = 0 ] || e2e_fail "exit code $EDITOR_EXIT after WM_DESTROY, expected 0"
if e2e_message_box_text_shown "Are you sure you want to close?"; then
    e2e_fail "a close question came after WM_DESTROY"
fi

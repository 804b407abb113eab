#!/usr/bin/env bash
# No font.txt in the working folder: a message box names it, and after OK the process ends with a
# non-zero exit code.
source "$(dirname "$0")/lib.sh"
e2e_case_begin

font_named() { e2e_message_box_texts | grep -qF font.txt; }

e2e_start_editor
e2e_wait_message_box
e2e_wait_until 10 "a message box that names font.txt" font_named
e2e_press Return "$BOX_WINDOW"
e2e_wait_editor_exit 30
[ "$EDITOR_EXIT" != 0 ] || e2e_fail "the editor ended with exit code 0 without a font"
echo "exit code $EDITOR_EXIT"

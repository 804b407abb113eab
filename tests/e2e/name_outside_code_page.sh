#!/usr/bin/env bash
# A name with a character outside the code page (a fullwidth a) is refused with a message, from
# the command line and from the open dialog: the narrow text that stands for it, a plain a.txt,
# names another file, which is neither opened nor overwritten by a later Ctrl+S.
source "$(dirname "$0")/lib.sh"
e2e_case_begin
e2e_write_block_font "$CASE_DIR/font.txt"
printf 'someone else\n' >"$CASE_DIR/a.txt"
cp "$CASE_DIR/a.txt" "$CASE_DIR/expected"
printf 'fullwidth\n' >"$CASE_DIR/ａ.txt"
refusal="Uh oh, the name ?.txt has characters that Tessavon cannot use!"

box_or_load() {
    ! e2e_no_message_box || ! e2e_caption_is "$MAIN_WINDOW" Tessavon
}

refuse_and_save() {
    e2e_wait_until 60 "a message box or a load" box_or_load
    e2e_expect_caption "$MAIN_WINDOW" Tessavon
    e2e_wait_message_box
    e2e_expect_caption "$BOX_WINDOW" Info
    e2e_expect_message_box_text "$refusal"
    e2e_press Return "$BOX_WINDOW"
    e2e_wait_message_box_gone
    e2e_expect_caption "$MAIN_WINDOW" Tessavon
    # Nothing is loaded, so the save has an empty name and writes nothing; it says so.
    e2e_press ctrl+s "$MAIN_WINDOW"
    e2e_wait_message_box
    e2e_press Return "$BOX_WINDOW"
    e2e_wait_message_box_gone
    e2e_same_bytes "$CASE_DIR/a.txt" "$CASE_DIR/expected" || e2e_fail "a.txt was overwritten"
    e2e_same_bytes "$CASE_DIR/ａ.txt" <(printf 'fullwidth\n') || e2e_fail "ａ.txt was overwritten"
}

e2e_start_editor ａ.txt
e2e_wait_main_window
refuse_and_save

e2e_press ctrl+o "$MAIN_WINDOW"
e2e_choose_in_open_dialog ａ.txt
refusal="Uh oh, the name $(winepath -w "$CASE_DIR" 2>/dev/null)\\?.txt has characters that Tessavon cannot use!"
refuse_and_save

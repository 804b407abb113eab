#!/usr/bin/env bash
# A right click on a word of a coloured .cpp document moves it along the cycle plain text,
# library name, keyword, plain text: the word shows in the library colour, then the keyword
# colour, then plain again, wherever it stands. A click on a blank changes nothing.
source "$(dirname "$0")/lib.sh"
e2e_case_begin
e2e_write_block_font "$CASE_DIR/font.txt"
printf 'int foo = 1;\nfoo bar;\n' >"$CASE_DIR/words.cpp"

cell=16
plain=eeeeee library=44cc44 keyword=1166ff other_stripe=191919

# wait_foo COLOUR WHAT: both copies of foo, row 0 columns 4 to 6 and row 1 columns 0 to 2, and bar
# beside it unchanged.
wait_foo() {
    e2e_wait_pixel "$MAIN_WINDOW" $((4 * cell + 8)) 8 "$1" 10 "foo in $2"
    e2e_expect_rect $((4 * cell)) 0 $((3 * cell)) $cell "$1" "foo of row 0 in $2"
    e2e_expect_rect 0 $cell $((3 * cell)) $cell "$1" "foo of row 1 in $2"
    e2e_expect_rect $((4 * cell)) $cell $((3 * cell)) $cell $plain "bar"
    e2e_expect_rect 0 0 $((3 * cell)) $cell $keyword "int"
}

e2e_start_editor words.cpp
e2e_wait_main_window
e2e_wait_caption "$MAIN_WINDOW" "Tessavon - words.cpp"
wait_foo $plain "plain text"

e2e_mouse_click "$MAIN_WINDOW" $((5 * cell + 3)) 10 3
wait_foo $library "the library colour"
e2e_mouse_click "$MAIN_WINDOW" $((cell + 15)) $((cell + 1)) 3 # the other copy, the same word
wait_foo $keyword "the keyword colour"

# A click on the blank between foo and bar hits no token.
e2e_mouse_click "$MAIN_WINDOW" $((3 * cell + 8)) $((cell + 8)) 3
sleep 0.3
e2e_screenshot "$MAIN_WINDOW"
e2e_expect_rect 0 $cell $((3 * cell)) $cell $keyword "foo after a click on a blank"
e2e_expect_pixel $((3 * cell + 8)) $((cell + 8)) $other_stripe "the blank"

e2e_mouse_click "$MAIN_WINDOW" $((4 * cell)) 0 3
wait_foo $plain "plain text again"

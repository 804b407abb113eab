#!/usr/bin/env bash
# The view shortcuts as they show on the screen, with an 8 x 8 block font on "int x;": Ctrl+H
# switches the token colours off and on, Ctrl+L adds the gutter with its number, Ctrl+T the
# light theme, Ctrl+'=' and Ctrl+'-' the glyph size. Ctrl+J plays the sound, or nothing where
# there is no sound device, and the editor goes on.
source "$(dirname "$0")/lib.sh"
e2e_case_begin
e2e_write_block_font "$CASE_DIR/font.txt"
printf 'int x;\n' >"$CASE_DIR/sample.cpp"
keyword=1166ff plain=eeeeee

e2e_start_editor sample.cpp
e2e_wait_main_window
e2e_wait_caption "$MAIN_WINDOW" "Tessavon - sample.cpp"
e2e_wait_pixel "$MAIN_WINDOW" 16 0 $keyword 10 "the keyword int"

e2e_press ctrl+h "$MAIN_WINDOW"
e2e_wait_pixel "$MAIN_WINDOW" 16 0 $plain 10 "int in the plain colour with colouring off"
e2e_expect_rect 16 0 32 16 $plain "int with colouring off"
e2e_expect_rect 80 0 16 16 $plain "; with colouring off"
e2e_press ctrl+h "$MAIN_WINDOW"
e2e_wait_pixel "$MAIN_WINDOW" 16 0 $keyword 10 "int coloured again"

# One line: a gutter of one 16-pixel digit and 18 pixels, 34 in all. The number's block ends 12
# pixels before the gutter's end, the row stripe starts 6 before it, and the text at its end.
e2e_press ctrl+l "$MAIN_WINDOW"
e2e_wait_pixel "$MAIN_WINDOW" 6 0 ffffff 10 "the line number 1"
e2e_expect_rect 6 0 16 16 ffffff "the line number 1"
e2e_expect_rect 0 0 6 16 000000 "the gutter left of the number"
e2e_expect_rect 22 0 6 16 000000 "the gutter right of the number"
e2e_expect_rect 28 0 6 16 333333 "the caret row stripe beside the gutter"
e2e_expect_rect 50 0 32 16 $keyword "int after the gutter"
e2e_expect_rect 98 0 16 16 $plain "x after the gutter"

e2e_press ctrl+t "$MAIN_WINDOW"
e2e_wait_pixel "$MAIN_WINDOW" 6 0 000000 10 "the line number in the light theme"
e2e_expect_rect 6 0 16 16 000000 "the line number in the light theme"
e2e_expect_rect 22 0 6 16 ffffff "the light gutter"
e2e_expect_rect 28 0 6 16 dddddd "the light caret row stripe"
e2e_expect_rect 50 0 32 16 $keyword "int in the light theme"
e2e_expect_rect 98 0 16 16 444444 "x in the light theme's plain colour"
e2e_expect_rect 0 16 "$SHOT_WIDTH" $((SHOT_HEIGHT - 16)) ffffff "the light background"

# Scale 3: cells of 24, a gutter of 24 + 18 = 42.
e2e_press ctrl+equal "$MAIN_WINDOW"
e2e_wait_pixel "$MAIN_WINDOW" 100 20 $keyword 10 "int at scale 3"
e2e_expect_rect 66 0 48 24 $keyword "int at scale 3"
e2e_expect_rect 6 0 24 24 000000 "the line number at scale 3"
e2e_expect_rect 138 0 24 24 444444 "x at scale 3"

e2e_press ctrl+j "$MAIN_WINDOW"
e2e_press ctrl+minus "$MAIN_WINDOW"
e2e_wait_pixel "$MAIN_WINDOW" 100 20 ffffff 10 "the background below int at scale 2 after Ctrl+J"
e2e_expect_rect 50 0 32 16 $keyword "int at scale 2"
e2e_editor_running || e2e_fail "the editor ended after Ctrl+J"
e2e_no_message_box || e2e_fail "a message box after Ctrl+J"

#!/usr/bin/env bash
# The portable ZIP a Windows user downloads, unpacked into an empty folder: its exe starts there
# on its own sample with its own font, and shows the sample.
source "$(dirname "$0")/lib.sh"
e2e_case_begin
: "${E2E_PACKAGE:?E2E_PACKAGE names the ZIP that the package target makes}"
[ -f "$E2E_PACKAGE" ] || e2e_fail "$E2E_PACKAGE is not built (cmake --build --preset windows --target package)"
[ ! "$E2E_PACKAGE" -ot "$E2E_EXE" ] || e2e_fail "$E2E_PACKAGE is older than $E2E_EXE: build it again \
(cmake --build --preset windows --target package)"

# The README tells the user to run the exe where the ZIP was extracted: no folder of its own.
unzip -q "$E2E_PACKAGE" -d "$CASE_DIR"
for file in tessavon.exe font.txt hello.cpp README.md; do
    [ -f "$CASE_DIR/$file" ] || e2e_fail "the ZIP holds no $file at its top: $(unzip -Z1 "$E2E_PACKAGE" | tr '\n' ' ')"
done
cmp -s "$CASE_DIR/font.txt" "$E2E_SHIPPED_FONT" || e2e_fail "the ZIP's font.txt is not the shipped font"

E2E_EXE=$CASE_DIR/tessavon.exe
e2e_start_editor hello.cpp
e2e_wait_main_window
e2e_wait_caption "$MAIN_WINDOW" "Tessavon - hello.cpp"

# The first row holds "#include <iostream>" in the token colours over its stripe: more colours
# than a frame without text, whose row shows only the stripe and perhaps the caret block.
read -r _ cell_height < <(e2e_shipped_cell_size)
row_has_text() {
    local colours
    e2e_screenshot "$MAIN_WINDOW"
    colours=$(convert -size "${SHOT_WIDTH}x${SHOT_HEIGHT}" -depth 8 "rgb:$SHOT" \
        -crop "${SHOT_WIDTH}x${cell_height}+0+0" +repage -format '%k' info:)
    ((colours >= 3))
}
e2e_wait_until 10 "the sample's first line to show" row_has_text

#!/usr/bin/env bash
# The portable ZIP a Windows user downloads, unpacked into an empty folder: its exe starts there
# on its own sample with its own font, and shows the sample.
source "$(dirname "$0")/lib.sh"
e2e_case_begin
: "${E2E_PACKAGE:?E2E_PACKAGE names the ZIP that the package target makes}"
[ -f "$E2E_PACKAGE" ] || e2e_fail "$E2E_PACKAGE is not built (cmake --build --preset windows --target package)"
[ ! "$E2E_PACKAGE" -ot "$E2E_EXE" ] || e2e_fail "$E2E_PACKAGE is older than $E2E_EXE: build it again \
(cmake --build --preset windows --target package)"

# The README tells the user to run the exe where the ZIP was extracted: no folder of its own, and
# no file but these (the repository's README is not the user's).
unzip -q "$E2E_PACKAGE" -d "$CASE_DIR"
zip_files=$(unzip -Z1 "$E2E_PACKAGE" | LC_ALL=C sort | tr '\n' ' ')
[ "$zip_files" = "README.txt font.txt hello.cpp tessavon.exe " ] ||
    e2e_fail "the ZIP holds other files than the exe, font.txt, hello.cpp and README.txt: $zip_files"
cmp -s "$CASE_DIR/font.txt" "$E2E_SHIPPED_FONT" || e2e_fail "the ZIP's font.txt is not the shipped font"

# The README is read in Notepad: CR LF line ends. It lists the folder's files as the ZIP holds
# them, and names the ZIP's version.
readme=$CASE_DIR/README.txt
! grep -qv $'\r$' "$readme" || e2e_fail "README.txt has lines without CR LF: $(grep -cv $'\r$' "$readme")"
readme_files=$(sed -n 's/^  \([A-Za-z_]*\.[a-z]*\)  .*$/\1/p' "$readme" | LC_ALL=C sort | tr '\n' ' ')
[ "$readme_files" = "$zip_files" ] || e2e_fail "README.txt lists $readme_files, the ZIP holds $zip_files"
version=$(basename "$E2E_PACKAGE")
version=${version#Tessavon-}
version=${version%-win64.zip}
grep -qF "Version $version."$'\r' "$readme" || e2e_fail "README.txt does not name version $version"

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

#!/usr/bin/env bash
# The window shows the exe's icon group 55: the 32-pixel image that Wine hands to X as the window
# icon is the 32-pixel image of the icon file the build embedded, pixel for pixel.
source "$(dirname "$0")/lib.sh"
e2e_case_begin
: "${E2E_ICON:?E2E_ICON names the icon file that the build embeds}"
[ -f "$E2E_ICON" ] || e2e_fail "the built icon $E2E_ICON is missing"
e2e_copy_shipped_font

# The 32 x 32 image of the icon file as ARGB numbers, one a line.
image=$(identify "$E2E_ICON" | grep -n ' 32x32 ' | head -n 1 | cut -d: -f1)
[ -n "$image" ] || e2e_fail "$E2E_ICON holds no 32 x 32 image"
mapfile -t built < <(convert "${E2E_ICON}[$((image - 1))]" -depth 8 rgba:- | od -An -v -tu1 -w4 |
    while read -r red green blue alpha; do echo $(((alpha << 24) | (red << 16) | (green << 8) | blue)); done)
((${#built[@]} == 1024)) || e2e_fail "read ${#built[@]} pixels of the 32 x 32 image"

e2e_start_editor
e2e_wait_main_window
icon_set() { xprop -id "$MAIN_WINDOW" -notype 32c _NET_WM_ICON 2>/dev/null | grep -q ' = [0-9]'; }
e2e_wait_until 10 "the window icon" icon_set

# _NET_WM_ICON holds images one after the other: width, height, then width x height ARGB numbers.
values=$(xprop -id "$MAIN_WINDOW" -notype 32c _NET_WM_ICON)
IFS=', ' read -r -a values <<<"${values#*= }"
shown=()
for ((at = 0; at + 2 <= ${#values[@]}; at += 2 + values[at] * values[at + 1])); do
    if ((values[at] == 32 && values[at + 1] == 32)); then
        shown=("${values[@]:at+2:1024}")
        break
    fi
done
((${#shown[@]} == 1024)) || e2e_fail "the window icon holds no 32 x 32 image"

# Opaque pixels must match exactly and transparent ones stay transparent; Wine may store the
# colour of a partly transparent pixel premultiplied, so those are not compared.
for ((pixel = 0; pixel < 1024; pixel++)); do
    alpha=$((built[pixel] >> 24))
    if ((alpha == 255 && shown[pixel] != built[pixel])) || ((alpha == 0 && shown[pixel] >> 24 != 0)); then
        e2e_fail "icon pixel ($((pixel % 32)), $((pixel / 32))) is $(printf %08x "${shown[pixel]}"), built $(printf %08x "${built[pixel]}")"
    fi
done

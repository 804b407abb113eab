#!/usr/bin/env bash
# The real exe under a soak of random input: a few thousand keys (letters, Enter, Tab,
# Backspace, Delete and the arrows, with and without Ctrl, the view switches and the zooms;
# never Ctrl+O, Ctrl+F or Alt+F4), pointer moves, clicks, right clicks and wheel notches, sent
# to a coloured document of 2,000 lines for about a minute. The process keeps running and
# answers, and the final Ctrl+S writes exactly the file that the same events give when they
# are replayed natively through the handlers (tests/soak/soak_tool.cpp says why the script's
# effect on the text does not hang on the timing of frames).
#
# E2E_SOAK_SEED and E2E_SOAK_EVENTS choose another script; the seed is printed, so a failure
# can be run again with it.
source "$(dirname "$0")/lib.sh"
: "${E2E_SOAK_TOOL:?E2E_SOAK_TOOL names the tessavon_soak program}"
e2e_case_begin
e2e_copy_shipped_font
seed=${E2E_SOAK_SEED:-20261221}
count=${E2E_SOAK_EVENTS:-5000}

"$E2E_SOAK_TOOL" document "$CASE_DIR/soak.cpp"
"$E2E_SOAK_TOOL" events "$seed" "$count" >"$CASE_DIR/events.txt"
mkdir "$CASE_DIR/replay"
cp "$CASE_DIR/font.txt" "$CASE_DIR/soak.cpp" "$CASE_DIR/replay/"
original_sum=$(md5sum <"$CASE_DIR/soak.cpp")

e2e_start_editor soak.cpp
e2e_wait_main_window
e2e_wait_caption "$MAIN_WINDOW" "Tessavon - soak.cpp"
e2e_window_geometry "$MAIN_WINDOW"
origin_x=$GEOMETRY_X origin_y=$GEOMETRY_Y width=$GEOMETRY_WIDTH height=$GEOMETRY_HEIGHT
# The script keeps its clicks inside 340 x 420.
((width >= 340 && height >= 420)) || e2e_fail "a client area of ${width}x${height}, expected at least 340x420"
echo "seed $seed, $count events, client area ${width}x${height}"

expect_answering() {
    e2e_editor_running || e2e_fail "the editor ended during the soak, after event line $1"
    e2e_no_message_box || e2e_fail "a message box appeared during the soak, after event line $1"
}

started=$(e2e_now_ms)
line_number=0
while read -r verb first second; do
    line_number=$((line_number + 1))
    case $verb in
    key)
        # shellcheck disable=SC2086 # one word per key
        xdotool key --window "$MAIN_WINDOW" --delay 1 $first $second 2>/dev/null
        ;;
    move) xdotool mousemove $((origin_x + first)) $((origin_y + second)) ;;
    press) xdotool mousedown "$first" ;;
    release) xdotool mouseup "$first" ;;
    wheel) if [ "$first" = up ]; then xdotool click 4; else xdotool click 5; fi ;;
    wait) sleep "$(printf '0.%03d' "$first")" ;;
    *) e2e_fail "unknown event line $line_number: $verb $first $second" ;;
    esac
    if ((line_number % 100 == 0)); then
        expect_answering "$line_number"
    fi
done <"$CASE_DIR/events.txt"
expect_answering "$line_number"
echo "$count events in $((($(e2e_now_ms) - started) / 1000)) s"

# The keys of the last line may still be queued; the save comes after them.
e2e_press ctrl+s "$MAIN_WINDOW"
saved() { [ "$(md5sum <"$CASE_DIR/soak.cpp")" != "$original_sum" ]; }
e2e_wait_until 60 "Ctrl+S to write soak.cpp" saved
e2e_no_message_box || e2e_fail "a message box after the save"
expect_answering "$line_number"

(cd "$CASE_DIR/replay" && "$E2E_SOAK_TOOL" replay ../events.txt soak.cpp "$width" "$height") ||
    e2e_fail "the native replay failed"
if ! cmp -s "$CASE_DIR/soak.cpp" "$CASE_DIR/replay/soak.cpp"; then
    mkdir -p "$E2E_SESSION/failures/$CASE_NAME"
    cp "$CASE_DIR/events.txt" "$CASE_DIR/soak.cpp" "$E2E_SESSION/failures/$CASE_NAME/"
    cp "$CASE_DIR/replay/soak.cpp" "$E2E_SESSION/failures/$CASE_NAME/replayed.cpp"
    diff <(tr -d '\r' <"$CASE_DIR/replay/soak.cpp") <(tr -d '\r' <"$CASE_DIR/soak.cpp") | head -n 20 >&2 || true
    e2e_fail "the saved file differs from the native replay (seed $seed)"
fi
# The file rules: every line ends in CR LF, and no tab is left.
if grep -q $'\t' "$CASE_DIR/soak.cpp" || [ "$(tail -c 2 "$CASE_DIR/soak.cpp" | od -An -tx1 | tr -d ' ')" != 0d0a ]; then
    e2e_fail "the saved file breaks the file rules"
fi
lines=$(grep -c '' "$CASE_DIR/soak.cpp")
lone_line_feeds=$(tr -d '\r' <"$CASE_DIR/soak.cpp" | wc -l)
[ "$lines" = "$lone_line_feeds" ] || e2e_fail "the saved file has a line end without CR"
echo "the saved file of $lines lines equals the native replay's"

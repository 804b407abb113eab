# shellcheck shell=bash
# Shared by the end-to-end cases: the session of one test run (a private Xvfb and a Wine prefix,
# made by session_start.sh), starting tessavon.exe in a temporary working folder, finding its
# windows, reading captions, message-box texts and exact pixels, sending keys, and cleaning up.
#
# Wine runs without a window manager here, so a few things are read in unusual ways:
# - the X window of a top-level window is its client area, so its geometry is what a frame fills;
# - a message box is told apart from the main window by its _NET_WM_WINDOW_TYPE (DIALOG);
# - a message box's text is not readable through X, so the editor runs with Wine's msgbox trace,
#   which logs every box's text to the editor's log;
# - hiding a window waits up to 2 s for a window manager that never answers, so a box takes about
#   2 s to go away after its button is pressed.

set -euo pipefail

e2e_fail() {
    echo "FAIL: $*" >&2
    exit 1
}

e2e_skip() {
    echo "SKIP: $*"
    exit 77
}

e2e_now_ms() {
    local now=${EPOCHREALTIME/./}
    echo $((now / 1000))
}

# e2e_wait_until SECONDS WHAT COMMAND...: polls COMMAND until it succeeds, fails after SECONDS.
e2e_wait_until() {
    local seconds=$1 what=$2
    shift 2
    local deadline=$(($(e2e_now_ms) + seconds * 1000))
    until "$@"; do
        if (($(e2e_now_ms) > deadline)); then
            e2e_fail "waited ${seconds} s for $what"
        fi
        sleep 0.05
    done
}

e2e_process_alive() {
    local pid=$1 stat
    [ -r "/proc/$pid/stat" ] || return 1
    stat=$(<"/proc/$pid/stat") || return 1
    stat=${stat##*) }
    [ "${stat%% *}" != Z ]
}

# The session --------------------------------------------------------------------------------

e2e_require_session_inputs() {
    : "${E2E_SESSION:?E2E_SESSION names the session folder of this run}"
    : "${E2E_EXE:?E2E_EXE names tessavon.exe}"
    [ -f "$E2E_EXE" ] || e2e_skip "$E2E_EXE is not built (cmake --build --preset windows)"
    e2e_refuse_stale_exe
}

# A test of an exe that its sources have left behind would report on code that is gone.
e2e_refuse_stale_exe() {
    : "${E2E_SOURCE_DIR:?E2E_SOURCE_DIR names the source tree of the exe}"
    local newer folder
    for folder in state host raster colouring document shell resources; do
        newer=$(find "$E2E_SOURCE_DIR/$folder" -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.rc' \) \
            -newer "$E2E_EXE" -print -quit)
        [ -z "$newer" ] || e2e_fail "$E2E_EXE is older than $newer: build it again \
(cmake --build --preset windows)"
    done
}

e2e_load_session() {
    e2e_require_session_inputs
    [ -f "$E2E_SESSION/env" ] || e2e_fail "no session in $E2E_SESSION: the setup test did not run"
    # shellcheck source=/dev/null
    source "$E2E_SESSION/env"
    e2e_process_alive "$E2E_XVFB_PID" || e2e_fail "the session's Xvfb (pid $E2E_XVFB_PID) is gone"
    # Wine finds the session's wineserver through its prefix and TMPDIR.
    export DISPLAY=$E2E_DISPLAY WINEPREFIX=$E2E_PREFIX TMPDIR=$E2E_TMP
}

# One case -----------------------------------------------------------------------------------

EDITOR_PID=""
EDITOR_EXIT=""

# e2e_case_begin: a fresh working folder in CASE_DIR; everything the case starts ends with it.
e2e_case_begin() {
    e2e_load_session
    CASE_NAME=$(basename "$0" .sh)
    CASE_DIR=$(mktemp -d "$E2E_TMP/$CASE_NAME.XXXXXX")
    trap e2e_case_end EXIT
}

e2e_case_end() {
    local status=$?
    if [ "$status" != 0 ] && [ "$status" != 77 ]; then
        e2e_keep_failure_evidence
    fi
    e2e_stop_editor
    # A case that failed while it held a button must not leave it held for the next case.
    if [ "$status" != 0 ]; then
        xdotool mouseup 1 2>/dev/null || true
        xdotool mouseup 3 2>/dev/null || true
    fi
    rm -rf "$CASE_DIR"
    exit "$status"
}

e2e_keep_failure_evidence() {
    local keep="$E2E_SESSION/failures/$CASE_NAME"
    mkdir -p "$keep"
    import -window root "$keep/screen.png" 2>/dev/null || true
    [ -f "$CASE_DIR/editor.log" ] && cp "$CASE_DIR/editor.log" "$keep/"
    echo "screen and editor log kept in $keep" >&2
    [ -f "$CASE_DIR/editor.log" ] && grep -a -v '^it looks like wine32\|multiarch\|execute "dpkg\|apt-get install wine32' \
        "$CASE_DIR/editor.log" | tail -n 20 >&2
    true
}

e2e_stop_editor() {
    if [ -n "$EDITOR_PID" ] && [ -z "$EDITOR_EXIT" ]; then
        kill -KILL "$EDITOR_PID" 2>/dev/null || true
        wait "$EDITOR_PID" 2>/dev/null || true
    fi
    EDITOR_PID=""
}

# e2e_write_block_font FILE: an 8 x 8 font in which every printable ASCII character is a solid
# block and the space is empty, so that each cell of text is one plain square of its colour.
e2e_write_block_font() {
    local chars="" bits="" code glyph
    local solid blank
    solid=$(printf '1%.0s' {1..64})
    blank=$(printf '0%.0s' {1..64})
    for ((code = 32; code < 127; code++)); do
        chars+=$(printf "\\x$(printf %02x "$code")")
        if ((code == 32)); then glyph=$blank; else glyph=$solid; fi
        bits+=$glyph
    done
    printf '8\n8\n%s\n%s\n' "$chars" "$bits" >"$1"
}

e2e_copy_shipped_font() {
    : "${E2E_SHIPPED_FONT:?E2E_SHIPPED_FONT names the font.txt the editor ships with}"
    [ -f "$E2E_SHIPPED_FONT" ] || e2e_fail "the shipped font $E2E_SHIPPED_FONT is missing"
    cp "$E2E_SHIPPED_FONT" "$CASE_DIR/font.txt"
}

# e2e_shipped_cell_size: the cell width and height of the shipped font at the start scale of 2.
e2e_shipped_cell_size() {
    local width height
    { read -r width; read -r height; } <"$E2E_SHIPPED_FONT"
    width=${width//[!0-9]/} height=${height//[!0-9]/}
    echo $((width * 2)) $((height * 2))
}

# e2e_start_editor ARG...: tessavon.exe ARG... in CASE_DIR, in the background. Wine quotes an
# argument that holds a blank, so one such argument reaches the program as a quoted path.
e2e_start_editor() {
    EDITOR_EXIT=""
    (cd "$CASE_DIR" && WINEDEBUG=-all,+msgbox exec wine "$E2E_EXE" "$@" \
        </dev/null >"$CASE_DIR/editor.log" 2>&1) &
    EDITOR_PID=$!
}

e2e_editor_running() {
    e2e_process_alive "$EDITOR_PID"
}

# e2e_wait_editor_exit SECONDS: waits for the process to end; its exit code goes to EDITOR_EXIT.
# Wine passes the Windows exit code through as its own.
e2e_wait_editor_exit() {
    e2e_wait_until "$1" "tessavon.exe to end" e2e_editor_not_running
    local code=0
    wait "$EDITOR_PID" || code=$?
    EDITOR_EXIT=$code
}

e2e_editor_not_running() {
    ! e2e_editor_running
}

# Windows ------------------------------------------------------------------------------------

# e2e_editor_windows TYPE: the editor's visible windows of _NET_WM_WINDOW_TYPE_<TYPE>.
e2e_editor_windows() {
    local type=$1 window
    for window in $(xdotool search --onlyvisible --pid "$EDITOR_PID" 2>/dev/null); do
        if xprop -id "$window" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q "_NET_WM_WINDOW_TYPE_$type\$"; then
            echo "$window"
        fi
    done
}

e2e_find_window() {
    local type=$1
    FOUND_WINDOW=$(e2e_editor_windows "$type" | head -n 1)
    [ -n "$FOUND_WINDOW" ]
}

# e2e_wait_main_window: the editor's main window into MAIN_WINDOW. A first start can take seconds.
e2e_wait_main_window() {
    e2e_wait_until 60 "the editor's window" e2e_find_window NORMAL
    MAIN_WINDOW=$FOUND_WINDOW
}

# e2e_wait_message_box: the editor's message box into BOX_WINDOW.
e2e_wait_message_box() {
    e2e_wait_until 60 "a message box" e2e_find_window DIALOG
    BOX_WINDOW=$FOUND_WINDOW
}

e2e_no_message_box() {
    [ -z "$(e2e_editor_windows DIALOG)" ]
}

e2e_wait_message_box_gone() {
    e2e_wait_until 30 "the message box to close" e2e_no_message_box
}

e2e_caption() {
    xdotool getwindowname "$1"
}

e2e_caption_is() {
    [ "$(e2e_caption "$1")" = "$2" ]
}

e2e_wait_caption() {
    e2e_wait_until 30 "the caption \"$2\"" e2e_caption_is "$1" "$2"
}

e2e_expect_caption() {
    local caption
    caption=$(e2e_caption "$1")
    [ "$caption" = "$2" ] || e2e_fail "caption is \"$caption\", expected \"$2\""
}

# e2e_message_box_texts: the text of every message box shown so far, one a line, from the trace.
e2e_message_box_texts() {
    sed -n 's/^.*trace:msgbox:MSGBOX_OnInit L"\(.*\)"\r\{0,1\}$/\1/p' "$CASE_DIR/editor.log" |
        sed 's/\\"/"/g; s/\\\\/\\/g'
}

e2e_message_box_text_shown() {
    e2e_message_box_texts | grep -qxF -- "$1"
}

e2e_expect_message_box_text() {
    e2e_wait_until 10 "a message box saying \"$1\"" e2e_message_box_text_shown "$1"
}

# e2e_press KEY WINDOW: one key to a window. Without a window manager, keys reach a window
# only when sent to it directly.
e2e_press() {
    xdotool key --window "$2" "$1" 2>/dev/null
}

e2e_window_size_is() {
    e2e_window_geometry "$1"
    [ "$GEOMETRY_WIDTH" = "$2" ] && [ "$GEOMETRY_HEIGHT" = "$3" ]
}

e2e_window_geometry() {
    local WINDOW X Y WIDTH HEIGHT SCREEN
    eval "$(xdotool getwindowgeometry --shell "$1")"
    GEOMETRY_X=$X GEOMETRY_Y=$Y GEOMETRY_WIDTH=$WIDTH GEOMETRY_HEIGHT=$HEIGHT
}

# Pixels -------------------------------------------------------------------------------------

# e2e_screenshot WINDOW: the window's area of the screen as raw RGB in SHOT, SHOT_WIDTH wide.
e2e_screenshot() {
    e2e_window_geometry "$1"
    SHOT="$CASE_DIR/shot.rgb"
    SHOT_WIDTH=$GEOMETRY_WIDTH SHOT_HEIGHT=$GEOMETRY_HEIGHT
    import -window root -crop "${GEOMETRY_WIDTH}x${GEOMETRY_HEIGHT}+${GEOMETRY_X}+${GEOMETRY_Y}" \
        +repage -depth 8 "rgb:$SHOT"
    local size
    size=$(stat -c %s "$SHOT")
    ((size == SHOT_WIDTH * SHOT_HEIGHT * 3)) || e2e_fail "screenshot of $size bytes for ${SHOT_WIDTH}x${SHOT_HEIGHT}"
}

# e2e_pixel X Y: the colour at (X, Y) of the last screenshot, as RRGGBB in lower case.
e2e_pixel() {
    local x=$1 y=$2
    ((x >= 0 && y >= 0 && x < SHOT_WIDTH && y < SHOT_HEIGHT)) || e2e_fail "pixel ($x, $y) outside ${SHOT_WIDTH}x${SHOT_HEIGHT}"
    od -An -tx1 -v -j $(((y * SHOT_WIDTH + x) * 3)) -N 3 "$SHOT" | tr -d ' \n'
}

# e2e_expect_pixel X Y RRGGBB WHAT
e2e_expect_pixel() {
    local got
    got=$(e2e_pixel "$1" "$2")
    [ "$got" = "$3" ] || e2e_fail "$4: pixel ($1, $2) is $got, expected $3"
}

# e2e_expect_rect X Y WIDTH HEIGHT RRGGBB WHAT: every pixel of the rectangle has that colour.
e2e_expect_rect() {
    local x=$1 y=$2 w=$3 h=$4 found
    ((x >= 0 && y >= 0 && w > 0 && h > 0 && x + w <= SHOT_WIDTH && y + h <= SHOT_HEIGHT)) ||
        e2e_fail "$6: rectangle ${w}x${h}+${x}+${y} outside ${SHOT_WIDTH}x${SHOT_HEIGHT}"
    # The number of distinct colours in the rectangle, and the colour of its first pixel.
    found=$(convert -size "${SHOT_WIDTH}x${SHOT_HEIGHT}" -depth 8 "rgb:$SHOT" \
        -crop "${w}x${h}+${x}+${y}" +repage -format '%k %[hex:p{0,0}]' info:)
    found=${found,,}
    [ "$found" = "1 $5" ] || e2e_fail "$6: the rectangle ${w}x${h}+${x}+${y} holds \
$(e2e_describe_colours "$found"), expected only $5"
}

e2e_describe_colours() {
    local count=${1%% *}
    if [ "$count" = 1 ]; then echo "only ${1#* }"; else echo "$count colours, the first ${1#* }"; fi
}

e2e_pixel_is() {
    [ "$(e2e_pixel "$1" "$2")" = "$3" ]
}

# e2e_shows_pixel WINDOW X Y RRGGBB: a new screenshot shows that colour at (X, Y).
e2e_shows_pixel() {
    e2e_screenshot "$1"
    e2e_pixel_is "$2" "$3" "$4"
}

e2e_wait_pixel() {
    e2e_wait_until "$5" "$6 (pixel ($2, $3) to become $4)" e2e_shows_pixel "$1" "$2" "$3" "$4"
}

# The mouse ------------------------------------------------------------------------------------
# Real pointer events (XTest): the pointer goes to a point of the client area, and the editor sees
# WM_MOUSEMOVE and the button messages there. Buttons 4 and 5 are the wheel, +120 and -120.

# e2e_mouse_move WINDOW X Y: the pointer to (X, Y) of the window's client area.
e2e_mouse_move() {
    e2e_window_geometry "$1"
    xdotool mousemove "$((GEOMETRY_X + $2))" "$((GEOMETRY_Y + $3))"
}

# e2e_mouse_click WINDOW X Y BUTTON: a press and a release at (X, Y), held long enough that a
# frame sees the button down (the editor looks at the buttons once a frame).
e2e_mouse_click() {
    e2e_mouse_move "$1" "$2" "$3"
    xdotool mousedown "$4"
    sleep 0.15
    xdotool mouseup "$4"
    sleep 0.15
}

# e2e_wheel WINDOW NOTCHES DIRECTION: NOTCHES wheel notches over the window, up or down.
e2e_wheel() {
    local button=5
    [ "$3" = up ] && button=4
    e2e_mouse_move "$1" 4 4
    xdotool click --repeat "$2" --delay 20 "$button"
}

# e2e_write_ragged_lines FILE: 100 lines, line i holding i mod 16 + 1 cells of text, so that the
# length of a row's text tells which line stands there (with e2e_shows_ragged_line_at).
e2e_write_ragged_lines() {
    local i
    for ((i = 0; i < 100; i++)); do
        printf "%$((i % 16 + 1))s\n" '' | tr ' ' x
    done >"$1"
}

# e2e_shows_ragged_line_at WINDOW Y LINE: with the block font at the start scale (cells of 16)
# and the dark theme, the pixel row Y shows LINE's length of text, then its stripe. The caret is
# on line 0.
e2e_shows_ragged_line_at() {
    local cell=16 length=$(($3 % 16 + 1)) stripe=191919
    (($3 == 0)) && stripe=333333
    e2e_screenshot "$1"
    e2e_pixel_is $(((length - 1) * cell + 8)) "$2" eeeeee && e2e_pixel_is $((length * cell + 8)) "$2" $stripe
}

# Keyboard and files --------------------------------------------------------------------------

# e2e_type TEXT WINDOW: types TEXT into a window, as WM_KEYDOWN and WM_CHAR for each character.
e2e_type() {
    xdotool type --window "$2" "$1" 2>/dev/null
}

# e2e_choose_in_open_dialog NAME: in the editor's open dialog, which starts in the editor's
# working folder, types NAME into the file name box and presses Return. A dialog takes only
# real input events, so the pointer first clicks the file name box.
e2e_choose_in_open_dialog() {
    e2e_wait_open_dialog
    e2e_window_geometry "$DIALOG_WINDOW"
    xdotool mousemove $((GEOMETRY_X + 240)) $((GEOMETRY_Y + 190)) click 1
    xdotool type "$1"
    xdotool key Return
    e2e_wait_until 30 "the open dialog to close" e2e_window_gone "$DIALOG_WINDOW"
}

# e2e_window_gone WINDOW: WINDOW is no longer one of the editor's visible windows.
e2e_window_gone() {
    ! xdotool search --onlyvisible --pid "$EDITOR_PID" 2>/dev/null | grep -qx "$1"
}

# e2e_wait_open_dialog: the open dialog into DIALOG_WINDOW.
e2e_wait_open_dialog() {
    e2e_wait_message_box
    e2e_expect_caption "$BOX_WINDOW" Open
    DIALOG_WINDOW=$BOX_WINDOW
}

e2e_same_bytes() {
    [ -f "$1" ] && cmp -s "$1" "$2"
}

# e2e_wait_file_bytes FILE EXPECTED_FILE: waits until FILE holds exactly the bytes of
# EXPECTED_FILE; on failure shows both.
e2e_wait_file_bytes() {
    if ! (e2e_wait_until 20 "$1 to hold the expected bytes" e2e_same_bytes "$1" "$2"); then
        echo "expected:" >&2
        od -c "$2" >&2
        echo "found:" >&2
        if [ -f "$1" ]; then od -c "$1" >&2; else echo "no file" >&2; fi
        e2e_fail "$1 does not hold the expected bytes"
    fi
}

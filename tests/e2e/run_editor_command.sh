#!/usr/bin/env bash
# The README's run command, tools/run-editor.sh, on a machine without an X display: it starts an
# Xvfb of its own, shows samples/hello.cpp in the editor, and when the editor ends, nothing it
# started is left running. Twice: closed from the editor, and stopped with Ctrl+C in the terminal,
# which must end it quietly, the editor before its display.
source "$(dirname "$0")/lib.sh"
e2e_require_session_inputs
root=$(cd "$(dirname "$0")/../.." && pwd)
prefix=$root/build/wine-prefix
out=$(mktemp)
session_file=""
script_pid="" script_session=""
finish() {
    local status=$?
    # The script ends its editor and its Xvfb on TERM; whatever else is left in its session (the
    # script and they have process groups of their own) ends after it.
    if [ -n "$script_pid" ]; then
        kill -TERM "$script_pid" 2>/dev/null || true
        wait "$script_pid" 2>/dev/null || true
    fi
    if [ -n "$script_session" ]; then
        for pid in $(session_pids); do
            kill -TERM "$pid" 2>/dev/null || true
        done
    fi
    if [ "$status" != 0 ]; then
        cat "$out" >&2
        WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
    fi
    rm -f "$out" "$session_file"
    exit "$status"
}
trap finish EXIT

# The processes of the script's session that are not yet zombies.
session_pids() {
    local stat_file stat fields
    for stat_file in /proc/[0-9]*/stat; do
        stat=$(cat "$stat_file" 2>/dev/null) || continue
        read -r -a fields <<<"${stat##*) }"
        # After the command: state, parent, process group, session.
        if [ "${fields[0]}" != Z ] && [ "${fields[3]}" = "$script_session" ]; then
            echo "${stat%% *}"
        fi
    done
}

# A session of its own, so that whatever it leaves behind can be found by its session id: the pid
# of the shell that setsid starts and that then becomes the script. A terminal's Ctrl+C reaches the
# script's process group; a job started in the background has SIGINT ignored, so it is restored.
start_script() {
    : >"$out"
    session_file=$(mktemp)
    env -u DISPLAY --default-signal=INT setsid -w bash -c 'echo $$ >"$1" && exec "$2"' run-editor \
        "$session_file" "$root/tools/run-editor.sh" </dev/null >"$out" 2>&1 &
    script_pid=$!
    e2e_wait_until 10 "the script's session" session_known
    script_session=$(<"$session_file")

    e2e_wait_until 120 "the script to start its Xvfb" display_announced
    export DISPLAY
    DISPLAY=$(sed -n 's/^.*runs in an Xvfb of its own on \(:[0-9]*\)\..*$/\1/p' "$out")
    grep -qF "import -display $DISPLAY -window root shot.png" "$out" || e2e_fail "no screenshot command printed"
    e2e_wait_until 120 "the editor on samples/hello.cpp" window_named '^Tessavon - samples/hello\.cpp$'
    editor_window=$FOUND_WINDOW
}
session_known() { [ -s "$session_file" ]; }
display_announced() {
    e2e_process_alive "$script_pid" || e2e_fail "tools/run-editor.sh ended early"
    grep -q 'runs in an Xvfb of its own on :[0-9]*\.' "$out"
}
window_named() {
    FOUND_WINDOW=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
    [ -n "$FOUND_WINDOW" ]
}

# wait_script_end STATUS: the script ends with that exit status.
wait_script_end() {
    e2e_wait_until 60 "tools/run-editor.sh to end" script_ended
    local status=0
    wait "$script_pid" || status=$?
    script_pid=""
    [ "$status" = "$1" ] || e2e_fail "tools/run-editor.sh ended with $status, expected $1"
}
script_ended() { ! e2e_process_alive "$script_pid"; }

# Nothing left: no process of the script's session (its Xvfb, the editor), no Wine process of its
# prefix (wineserver and the services make sessions of their own, but carry WINEPREFIX).
expect_nothing_left() {
    local pid environ
    for pid in $(session_pids); do
        e2e_fail "left running in the script's session: $(tr '\0' ' ' <"/proc/$pid/cmdline")"
    done
    for environ in /proc/[0-9]*/environ; do
        if tr '\0' '\n' 2>/dev/null <"$environ" | grep -qxF "WINEPREFIX=$prefix"; then
            pid=${environ#/proc/}
            e2e_fail "left running in $prefix: $(tr '\0' ' ' <"/proc/${pid%/environ}/cmdline")"
        fi
    done
    script_session="" # nothing of it is left to end
    rm -f "$session_file"
}

start_script
xdotool key --window "$editor_window" alt+F4 2>/dev/null
e2e_wait_until 30 "the close question" window_named '^Confirm$'
xdotool key --window "$FOUND_WINDOW" Return 2>/dev/null

wait_script_end 0
grep -q 'tessavon.exe ended with exit code 0' "$out" || e2e_fail "the editor's exit was not reported"
expect_nothing_left

# Ctrl+C: the terminal sends SIGINT to the script's process group.
start_script
kill -INT -- "-$script_session"
wait_script_end 130
if grep -i 'broken' "$out" >&2; then
    e2e_fail "Ctrl+C printed the lines above"
fi
expect_nothing_left

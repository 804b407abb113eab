#!/usr/bin/env bash
# Builds tessavon.exe and starts it under Wine on samples/hello.cpp, from the repository root,
# which holds the shipped font.txt. Without an X display it starts an Xvfb of its own and prints
# how to take a screenshot of it. Wine runs in a prefix of its own (build/wine-prefix, made on the
# first run), so that when the editor ends, everything this script started can end with it.
# JOBS (default: the number of cores) is how many compilers the build runs at a time.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
exe=$root/build/windows/tessavon.exe
document=samples/hello.cpp

jobs=${JOBS:-$(nproc)}
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
    echo "JOBS must be a whole number of at least 1, not '$jobs'" >&2
    exit 2
fi

cmake --preset windows
cmake --build --preset windows -j "$jobs"
[ -f font.txt ] || { echo "font.txt is missing from $root" >&2; exit 1; }
[ -f "$document" ] || { echo "$document is missing from $root" >&2; exit 1; }

export WINEPREFIX=$root/build/wine-prefix WINEDEBUG=-all
# Mono and Gecko are not needed, and their installers would wait for a click.
export WINEDLLOVERRIDES="mscoree=d;mshtml=d;winemenubuilder.exe=d"

# The editor, then its display: an X display that goes first makes every Wine process still
# connected to it report a broken connection.
xvfb_pid="" editor_pid="" wine_started="" display_file=""
stop() {
    if [ -n "$editor_pid" ] && kill -0 "$editor_pid" 2>/dev/null; then
        kill -KILL "$editor_pid" 2>/dev/null || true
        wait "$editor_pid" 2>/dev/null || true
    fi
    if [ -n "$wine_started" ]; then
        wineserver -k 2>/dev/null || true
        wineserver -w 2>/dev/null || true
    fi
    if [ -n "$xvfb_pid" ]; then
        kill -TERM "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    [ -z "$display_file" ] || rm -f "$display_file"
}
trap stop EXIT
trap 'echo; echo "Stopping the editor"; exit 130' INT
trap 'exit 143' TERM

if [ -z "${DISPLAY:-}" ]; then
    display_file=$(mktemp)
    # A process group of its own, like the editor's below: Ctrl+C in the terminal reaches only
    # this script, which then ends them in order.
    set -m
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" </dev/null >/dev/null 2>&1 &
    xvfb_pid=$!
    set +m
    for ((tries = 0; tries < 300; tries++)); do
        [ -s "$display_file" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
        sleep 0.1
    done
    [ -s "$display_file" ] || { echo "Xvfb took no display in 30 s" >&2; exit 1; }
    DISPLAY=":$(cat "$display_file")"
    export DISPLAY
    echo "No X display: the editor runs in an Xvfb of its own on $DISPLAY."
    echo "Take a screenshot with:  import -display $DISPLAY -window root shot.png"
    echo "Stop the editor with Ctrl+C here."
fi

wine_started=yes
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "Making the Wine prefix $WINEPREFIX (once, about 20 s)"
    mkdir -p "$WINEPREFIX"
    wineboot -i </dev/null >/dev/null 2>&1
fi

echo "Starting tessavon.exe $document"
set -m
wine "$exe" "$document" </dev/null &
editor_pid=$!
set +m
status=0
wait "$editor_pid" || status=$?
editor_pid=""
echo "tessavon.exe ended with exit code $status"
exit "$status"

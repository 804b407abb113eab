#!/usr/bin/env bash
# Starts what all end-to-end cases of one test run share: a private Xvfb on a free display and a
# fresh Wine prefix with its wineserver kept alive. session_end.sh ends both.
source "$(dirname "$0")/lib.sh"
e2e_require_session_inputs

if [ -f "$E2E_SESSION/env" ]; then
    echo "ending the session that an interrupted run left behind"
    "$(dirname "$0")/session_end.sh"
fi
mkdir -p "$E2E_SESSION"
rm -rf "$E2E_SESSION/failures"
tmp=$(mktemp -d "${TMPDIR:-/tmp}/tessavon-e2e.XXXXXX")

# -displayfd makes the server take the first free display and write its number once it accepts
# clients. Its output goes to files, so that it holds none of ctest's pipes open.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display" </dev/null >"$tmp/xvfb.log" 2>&1 &
xvfb_pid=$!
write_env() {
    {
        printf 'E2E_TMP=%q\n' "$tmp"
        printf 'E2E_XVFB_PID=%q\n' "$xvfb_pid"
        printf 'E2E_PREFIX=%q\n' "$tmp/prefix"
        printf 'E2E_DISPLAY=%q\n' "${1-}"
    } >"$E2E_SESSION/env"
}
write_env # from here on session_end.sh can undo what this started, also if the rest fails

display_ready() {
    e2e_process_alive "$xvfb_pid" || { cat "$tmp/xvfb.log" >&2; e2e_fail "Xvfb ended"; }
    grep -q '^[0-9][0-9]*$' "$tmp/display"
}
e2e_wait_until 30 "Xvfb to take a display" display_ready
display=":$(cat "$tmp/display")"
write_env "$display"
echo "Xvfb (pid $xvfb_pid) on display $display"

# TMPDIR: the wineserver keeps its socket folder there, so it goes with the run's temporary folder.
export DISPLAY=$display WINEPREFIX=$tmp/prefix TMPDIR=$tmp WINEDEBUG=-all
# mscoree and mshtml off: wineboot would otherwise offer to download Mono and Gecko; and no
# menu entries or file associations are made for the throwaway prefix.
export WINEDLLOVERRIDES="mscoree=d;mshtml=d;winemenubuilder.exe=d"
started=$(e2e_now_ms)
mkdir "$WINEPREFIX"
wineserver -p </dev/null >"$tmp/wineserver.log" 2>&1
if ! wineboot -i </dev/null >"$tmp/wineboot.log" 2>&1; then
    cat "$tmp/wineboot.log" >&2
    e2e_fail "wineboot -i failed"
fi
echo "Wine prefix $WINEPREFIX made in $((($(e2e_now_ms) - started) / 1000)) s"

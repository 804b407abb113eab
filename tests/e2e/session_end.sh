#!/usr/bin/env bash
# Ends what session_start.sh started, and only that: the Wine processes of the run's prefix, the
# run's Xvfb, and the run's temporary folders.
source "$(dirname "$0")/lib.sh"
: "${E2E_SESSION:?E2E_SESSION names the session folder of this run}"
[ -f "$E2E_SESSION/env" ] || exit 0
# shellcheck source=/dev/null
source "$E2E_SESSION/env"

if [ -d "$E2E_PREFIX" ]; then
    WINEPREFIX=$E2E_PREFIX TMPDIR=$E2E_TMP wineserver -k </dev/null >/dev/null 2>&1 || true
    WINEPREFIX=$E2E_PREFIX TMPDIR=$E2E_TMP timeout 30 wineserver -w </dev/null >/dev/null 2>&1 || echo "wineserver did not end in 30 s" >&2
fi

# The pid is the run's Xvfb only while that process still is an Xvfb.
if e2e_process_alive "$E2E_XVFB_PID" && tr '\0' ' ' <"/proc/$E2E_XVFB_PID/cmdline" | grep -q '^Xvfb -displayfd'; then
    kill -TERM "$E2E_XVFB_PID"
    xvfb_gone() { ! e2e_process_alive "$E2E_XVFB_PID"; }
    if ! (e2e_wait_until 10 "Xvfb to end" xvfb_gone); then
        kill -KILL "$E2E_XVFB_PID" 2>/dev/null || true
    fi
fi

case "$E2E_TMP" in
*/tessavon-e2e.*) rm -rf "$E2E_TMP" ;;
esac
rm -f "$E2E_SESSION/env"
echo "session ended"

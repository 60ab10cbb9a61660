#!/usr/bin/env bash
# When its X server goes away, the program ends at once with a non-zero exit code, and leaves
# no process of its own behind.
source "$(dirname "$0")/lib.sh"

# An X server of this test's own, so that ending it touches nothing else.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$WORK_DIR/display" 2>/dev/null &
own_server=$!
track "$own_server"
poll_until "$START_TIMEOUT" test -s "$WORK_DIR/display" || abort "a second X server starts"
own_display=":$(head -n1 "$WORK_DIR/display")"

start_copy env DISPLAY="$own_display" "$PROGRAM"
program_pid=$copy_pid
window_on_own_display() {
    [ -n "$(DISPLAY=$own_display xdotool search --onlyvisible --name "^$WINDOW_TITLE\$" 2>/dev/null)" ]
}
poll_until "$START_TIMEOUT" window_on_own_display || abort "the copy shows its window there"
mapfile -t helpers < <(descendants "$program_pid")
note "the copy runs with ${#helpers[@]} helper processes"

kill -TERM "$own_server"
if wait_for_exit "$program_pid"; then
    check "the copy ends with a non-zero exit code ($exit_code)" test "$exit_code" -ne 0
else
    fail "the copy ends within $EXIT_TIMEOUT s of losing its display (it is still running)"
fi
helpers_ended() { all_ended "${helpers[@]}"; }
check "its helper processes end too" poll_until "$EXIT_TIMEOUT" helpers_ended

finish

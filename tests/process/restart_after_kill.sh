#!/usr/bin/env bash
# A copy killed outright leaves nothing behind that stops the next one: after SIGKILL a new copy
# starts and shows its window. Run as it is, the guard is the session bus; with
# --without-session-bus, it is the socket guard.
source "$(dirname "$0")/lib.sh"

start_copy "$PROGRAM"
killed=$copy_pid
expect_window_shown "the first copy" || finish

kill -KILL "$killed"
wait_for_exit "$killed" || abort "the first copy ends after SIGKILL"

start_copy "$PROGRAM"
expect_window_shown "a copy started after the kill" || finish
close_with_key "that copy" Escape

finish

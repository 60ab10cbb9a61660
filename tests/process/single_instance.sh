#!/usr/bin/env bash
# One copy per user session: a second copy ends at once with exit code 1 and shows nothing while
# the first stays up, and once the first has closed a new copy runs as usual. Run as it is, the
# guard is the session bus; with --without-session-bus, it is the socket guard.
source "$(dirname "$0")/lib.sh"

start_copy "$PROGRAM"
first=$copy_pid
expect_window_shown "the first copy" || finish

start_copy "$PROGRAM"
expect_refused "a second copy"
check_equal "windows titled $WINDOW_TITLE after the second copy" 1 "$(window_count)"
check "the first copy is still running" is_running "$first"
check "the first copy still shows its window" test -n "$(program_windows "$first")"

close_with_key "the first copy" Escape "$first"

start_copy "$PROGRAM"
expect_window_shown "a copy started after the first closed" || finish
close_with_key "that copy" Escape

finish

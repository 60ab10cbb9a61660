#!/usr/bin/env bash
# One copy per logon: copies of the same user in two login sessions both run, while a second
# copy in the same session is turned away and shows nothing. Run as it is, the copies share one
# session bus; with --without-session-bus, the socket guard alone tells the sessions apart.
source "$(dirname "$0")/lib.sh"

start_copy env XDG_SESSION_ID=41 "$PROGRAM"
first=$copy_pid
expect_window_shown "a copy in session 41" || finish
# Out of the way, so that the marker point shows the next copy's page.
move_off_screen "$window_id"

start_copy env XDG_SESSION_ID=42 "$PROGRAM"
second=$copy_pid
expect_window_shown "a copy in session 42" || finish
check "the copy in session 41 is still running" is_running "$first"

start_copy env XDG_SESSION_ID=41 "$PROGRAM"
expect_refused "a second copy in session 41"

close_with_key "the copy in session 42" Escape "$second"
close_with_key "the copy in session 41" Escape "$first"

finish

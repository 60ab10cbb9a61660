#!/usr/bin/env bash
# When the process that runs the page dies, the window loads its page again and goes on working.
# The window is moved off the screen and back once the page's process has been replaced, so
# that what the marker point shows then is painted afresh rather than left over from before.
source "$(dirname "$0")/lib.sh"

readonly WEB_PROCESS_NAME=WebKitWebProces # the kernel keeps 15 characters of a process's name

web_process_of() { pgrep -P "$1" -x "$WEB_PROCESS_NAME" | head -n1; }

# Waits for the program to run a page process other than the one given; sets web_process.
wait_for_new_web_process() { poll_until "$START_TIMEOUT" runs_new_web_process "$1" "$2"; }

runs_new_web_process() {
    web_process=$(web_process_of "$1")
    [ -n "$web_process" ] && [ "$web_process" != "$2" ]
}

start_copy "$PROGRAM"
program=$copy_pid
expect_window_shown "the copy" || finish
window=$window_id

killed_web_process=$(web_process_of "$program")
[ -n "$killed_web_process" ] ||
    abort "the copy runs its page in a child process named $WEB_PROCESS_NAME"
note "killing the page's process $killed_web_process"
kill -KILL "$killed_web_process"

check "a new page process starts" wait_for_new_web_process "$program" "$killed_web_process"
check "the copy is still running" is_running "$program"

eval "$(xdotool getwindowgeometry --shell "$window")"
left=$X
top=$Y
move_off_screen "$window"
colour=$(marker_point_colour)
[ "$colour" != "$MARKER_COLOUR" ] ||
    abort "moving the window off the screen uncovers the marker point (it still shows $colour)"
xdotool windowmove --sync "$window" "$left" "$top"

check_marker "the page is painted again"
close_with_key "the copy" Escape

finish

#!/usr/bin/env bash
# One copy per user, not per machine: a copy run by user nobody in a session of its own runs
# beside this user's copy; and sockets that nobody holds under the names this user's guard tries
# first, some listening and some not, more of them than any fixed number of tries would pass, do
# not stop this user's copies from starting, nor from being turned away when one already runs.
# Needs root, to act as nobody.
source "$(dirname "$0")/lib.sh"

readonly OTHER_USER=nobody
readonly OTHER_GROUP=nogroup

if [ "$(id -u)" -ne 0 ]; then
    echo "skipped: only root can run a copy as $OTHER_USER"
    exit 77
fi

as_other_user=(setpriv --reuid="$OTHER_USER" --regid="$OTHER_GROUP" --clear-groups)

# The abstract socket name that the guard of the user with the given id tries at the given turn.
guard_socket_name() { echo "quillbright-mutex-$1-$2-Quillbright"; }

# Waits for the program to start under the given launcher, a child of this shell; sets
# program_pid.
wait_for_program_under() {
    program_pid=""
    poll_until "$START_TIMEOUT" program_started_or_launcher_ended "$1" && [ -n "$program_pid" ]
}

program_started_or_launcher_ended() {
    program_pid=$(pgrep -P "$1" -x "$(basename "$PROGRAM")" | head -n1)
    [ -n "$program_pid" ] || has_ended "$1"
}

start_private_display() {
    local display_file="$WORK_DIR/display"
    Xvfb -displayfd 3 -ac -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" \
        >"$WORK_DIR/xvfb.log" 2>&1 &
    track $!
    poll_until "$START_TIMEOUT" test -s "$display_file" || abort "an X server of this test's own starts"
    DISPLAY=":$(head -n1 "$display_file")"
    export DISPLAY
}

chmod 711 "$WORK_DIR"
other_home="$WORK_DIR/other-home"
mkdir -p "$other_home/runtime"
chmod 700 "$other_home/runtime"
chown -R "$OTHER_USER:$OTHER_GROUP" "$other_home"
# Root's own search path and folders may be closed to the other user.
other_environment=(env -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_DATA_HOME -u XDG_STATE_HOME
                   PATH=/usr/local/bin:/usr/bin:/bin HOME="$other_home"
                   XDG_RUNTIME_DIR="$other_home/runtime")

"${as_other_user[@]}" test -x "$PROGRAM" || abort "$OTHER_USER may run $PROGRAM"
if ! "${as_other_user[@]}" "$SCREEN_PIXEL" 0 0 >/dev/null 2>&1; then
    note "$DISPLAY turns $OTHER_USER away; starting an X server open to every user"
    start_private_display
fi

note "copies of two users, each with a session bus of its own"
start_copy "$PROGRAM"
own=$copy_pid
expect_window_shown "root's copy" || finish
move_off_screen "$window_id"

start_copy "${as_other_user[@]}" "${other_environment[@]}" dbus-run-session -- "$PROGRAM"
other_session=$copy_pid
wait_for_program_under "$other_session" || {
    show_log "$copy_log"
    abort "$OTHER_USER's copy starts"
}
other=$program_pid
expect_window_shown "$OTHER_USER's copy" "$other" || finish
check "root's copy is still running" is_running "$own"
check_equal "windows titled $WINDOW_TITLE" 2 "$(window_count)"
close_with_key "$OTHER_USER's copy" Escape "$other" "$other_session"
close_with_key "root's copy" Escape "$own"

readonly SQUATTED_NAMES=64
readonly SESSION=7
note "no session bus, root in login session $SESSION, and $OTHER_USER holding the first" \
    "$SQUATTED_NAMES socket names of root's guard in that session"
export DBUS_SESSION_BUS_ADDRESS=$NO_SESSION_BUS
export XDG_SESSION_ID=$SESSION
squatted=()
for turn in $(seq 0 $((SQUATTED_NAMES - 1))); do
    squatted+=("$(guard_socket_name "$(id -u)" "$turn")-session-$SESSION")
done
start_copy "${as_other_user[@]}" "${other_environment[@]}" python3 -c '
import signal, socket, sys
holders = []
for turn, name in enumerate(sys.argv[1:]):
    holder = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    holder.bind("\0" + name)
    if turn % 2 == 0:
        holder.listen(8)
    holders.append(holder)
print("holding", flush=True)
signal.pause()
' "${squatted[@]}"
squatter=$copy_pid
squatter_log=$copy_log
squatter_holds_or_ended() { grep -q holding "$squatter_log" || has_ended "$squatter"; }
poll_until "$START_TIMEOUT" squatter_holds_or_ended
grep -q holding "$squatter_log" || {
    show_log "$squatter_log"
    abort "$OTHER_USER holds the socket names from @${squatted[0]}"
}

start_copy "$PROGRAM"
first=$copy_pid
expect_window_shown "root's copy beside $OTHER_USER's sockets" || finish
start_copy "$PROGRAM"
expect_refused "a second copy of root's"
close_with_key "root's copy" Escape "$first"

finish

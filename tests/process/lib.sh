# Shared by the process tests, which drive the real program under the X server and session bus
# named by DISPLAY and DBUS_SESSION_BUS_ADDRESS. Each test script is run as
#     SCRIPT PROGRAM SCREEN_PIXEL [--without-session-bus]
# and sources this file with those arguments. The last one points the session bus address where
# no bus answers, which makes the program fall back on its socket guard. This file keeps the
# tally of checks, starts copies of the program and ends every process a test started, whatever
# way the test ends.
set -u

readonly PROGRAM=$1
readonly SCREEN_PIXEL=$2

# The fill of the main page's left figure box. With the window centred on the screen, the marker
# point, 299 px left of and 13 px above the screen's centre, lies in that box beside its text,
# and shows this colour once the page has painted.
readonly MARKER_COLOUR='#0099cc'
readonly MARKER_LEFT_OF_CENTRE=299
readonly MARKER_ABOVE_CENTRE=13
readonly WINDOW_TITLE='Quillbright'
# Upper bounds of the waits: reaching one is a failure, never a measurement.
readonly START_TIMEOUT=30
readonly EXIT_TIMEOUT=15
readonly POLL_INTERVAL=0.1
readonly POLLS_PER_SECOND=10
readonly NO_SESSION_BUS='unix:path=/nonexistent'
if [ "${3:-}" = --without-session-bus ]; then
    export DBUS_SESSION_BUS_ADDRESS=$NO_SESSION_BUS
fi

WORK_DIR=$(mktemp -d)
readonly WORK_DIR
passed=0
failed=0
started_pids=()
copy_count=0

note() { echo "-- $*"; }

pass() {
    echo "ok: $1"
    passed=$((passed + 1))
}

fail() {
    echo "FAILED: $1"
    failed=$((failed + 1))
}

# check DESCRIPTION COMMAND...: one check, passed when the command succeeds.
check() {
    local description=$1
    shift
    if "$@"; then
        pass "$description"
    else
        fail "$description"
    fi
}

# check_equal DESCRIPTION EXPECTED ACTUAL
check_equal() {
    if [ "$2" = "$3" ]; then
        pass "$1 ($3)"
    else
        fail "$1: expected $2, got $3"
    fi
}

finish() {
    echo "$passed passed, $failed failed"
    [ "$failed" -eq 0 ] && exit 0
    exit 1
}

# A failure after which the remaining checks would tell nothing.
abort() {
    fail "$1"
    finish
}

# Every descendant of a process, deepest first.
descendants() {
    local child
    for child in $(pgrep -P "$1"); do
        descendants "$child"
        echo "$child"
    done
}

readonly WEB_PROCESS_NAME=WebKitWebProces # the kernel keeps 15 characters of a process's name

# The process that runs the pages of the program with the given id: a descendant, since the
# engine starts it inside its sandbox.
web_process_of() {
    local pid
    for pid in $(descendants "$1"); do
        [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = "$WEB_PROCESS_NAME" ] && echo "$pid" && return 0
    done
    return 1
}

# Ends the processes of the given ids and all their descendants: asked first, then forced.
end_processes() {
    local pid below tree=()
    for pid in "$@"; do
        kill -0 "$pid" 2>/dev/null || continue
        mapfile -t below < <(descendants "$pid")
        tree+=("${below[@]}" "$pid")
    done
    [ "${#tree[@]}" -eq 0 ] && return 0
    kill -TERM "${tree[@]}" 2>/dev/null
    poll_until 5 all_ended "${tree[@]}" || kill -KILL "${tree[@]}" 2>/dev/null
    return 0
}

all_ended() {
    local pid
    for pid in "$@"; do
        is_running "$pid" && return 1
    done
    return 0
}

cleanup() {
    end_processes "${started_pids[@]}"
    rm -rf "$WORK_DIR"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# track PID: ends the process, and what it started, when the test ends.
track() { started_pids+=("$1"); }

# start_copy COMMAND...: starts a command in the background with its output in a log of its own,
# and sets copy_pid and copy_log. The command is the program itself, or env or setpriv running
# it, so that copy_pid is the program's own id.
start_copy() {
    copy_count=$((copy_count + 1))
    copy_log="$WORK_DIR/copy-$copy_count.log"
    "$@" >"$copy_log" 2>&1 &
    copy_pid=$!
    track "$copy_pid"
}

is_running() { kill -0 "$1" 2>/dev/null; }
has_ended() { ! is_running "$1"; }

# poll_until SECONDS COMMAND...: runs the command every POLL_INTERVAL until it succeeds; returns
# 1 when it has not succeeded within SECONDS.
poll_until() {
    local limit=$1 _
    shift
    for _ in $(seq $((limit * POLLS_PER_SECOND))); do
        "$@" && return 0
        sleep "$POLL_INTERVAL"
    done
    return 1
}

# wait_for_exit PID: waits for a child of this shell to end and sets exit_code; returns 1 (and
# leaves the process running) when it has not ended within EXIT_TIMEOUT seconds.
wait_for_exit() {
    poll_until "$EXIT_TIMEOUT" has_ended "$1" || return 1
    wait "$1" 2>/dev/null
    exit_code=$?
    return 0
}

# Mapped windows whose title matches WINDOW_TITLE regardless of case. xdotool drops its whole
# search when a window goes away while it looks (an X error, BadWindow), as happens while any
# copy is closing, so a search that met one is made again.
search_windows() {
    local errors="$WORK_DIR/search-errors" found=""
    if poll_until "$EXIT_TIMEOUT" search_windows_once; then
        echo "$found"
        return 0
    fi
    echo "xdotool cannot search the windows:" >&2
    cat "$errors" >&2
    return 1
}

# Mapped windows titled exactly WINDOW_TITLE, of the given process when one is named.
program_windows() {
    local id
    for id in $(search_windows); do
        [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$WINDOW_TITLE" ] || continue
        if [ $# -eq 0 ] || [ "$(xdotool getwindowpid "$id" 2>/dev/null)" = "$1" ]; then
            echo "$id"
        fi
    done
}

window_count() { program_windows | wc -l; }

marker_point() {
    local width height
    read -r width height < <(xdotool getdisplaygeometry)
    echo "$((width / 2 - MARKER_LEFT_OF_CENTRE)) $((height / 2 - MARKER_ABOVE_CENTRE))"
}

marker_point_colour() {
    local x y
    read -r x y < <(marker_point)
    "$SCREEN_PIXEL" "$x" "$y"
}

# One search, into search_windows' found; fails when the search met an X error.
search_windows_once() {
    found=$(xdotool search --onlyvisible --name "^$WINDOW_TITLE\$" 2>"$errors")
    ! grep -q 'X Error' "$errors"
}

# wait_for_window PID: waits for the process to show its window and sets window_id; returns 1
# when the process ends first or no window comes within START_TIMEOUT seconds.
wait_for_window() {
    window_id=""
    poll_until "$START_TIMEOUT" window_shown_or_ended "$1" && [ -n "$window_id" ]
}

window_shown_or_ended() {
    window_id=$(program_windows "$1" | head -n1)
    [ -n "$window_id" ] || has_ended "$1"
}

# Waits for the marker point to show the marker colour; returns 1 after START_TIMEOUT.
wait_for_marker() { poll_until "$START_TIMEOUT" marker_point_shows_marker; }

marker_point_shows_marker() { [ "$(marker_point_colour)" = "$MARKER_COLOUR" ]; }

# check_marker WHAT: checks that the marker point comes to show the marker colour.
check_marker() {
    if wait_for_marker; then
        pass "$1 ($MARKER_COLOUR at the marker point)"
        return 0
    fi
    fail "$1: the marker point shows $(marker_point_colour), not $MARKER_COLOUR"
    return 1
}

show_log() {
    echo "   output of that copy:"
    sed 's/^/   | /' "$1"
}

# expect_window_shown WHAT [PID]: checks that the copy last started (or the process PID, the
# program run by that copy) shows its window and paints the page; returns 1 when it does not.
expect_window_shown() {
    local what=$1 pid=${2:-$copy_pid}
    if ! wait_for_window "$pid"; then
        if is_running "$pid"; then
            fail "$what shows a window titled $WINDOW_TITLE within $START_TIMEOUT s"
        else
            fail "$what shows a window titled $WINDOW_TITLE (it ended first)"
        fi
        show_log "$copy_log"
        return 1
    fi
    pass "$what shows a window titled $WINDOW_TITLE"
    check_marker "$what paints its page"
}

# Keeps in windows_seen the most windows the process has shown; succeeds once it has ended.
count_windows_until_ended() {
    local count
    count=$(program_windows "$1" | wc -l)
    [ "$count" -gt "$windows_seen" ] && windows_seen=$count
    has_ended "$1"
}

# expect_refused WHAT: checks that the copy last started ends at once with exit code 1 and
# shows no window of its own while it runs.
expect_refused() {
    local pid=$copy_pid windows_seen=0
    poll_until "$EXIT_TIMEOUT" count_windows_until_ended "$pid"
    if ! wait_for_exit "$pid"; then
        fail "$1 ends within $EXIT_TIMEOUT s (it is still running)"
        show_log "$copy_log"
        end_processes "$pid"
        return
    fi
    check_equal "$1 ends with exit code" 1 "$exit_code"
    check_equal "windows shown by $1" 0 "$windows_seen"
}

# close_with_key WHAT KEY [PID [WAIT_PID]]: presses the key in the window of the copy last
# started (or of the process PID) and checks that the copy ends with exit code 0. WAIT_PID is
# the child of this shell whose end is the copy's, when the program is not that child itself.
close_with_key() {
    local what=$1 key=$2 pid=${3:-$copy_pid}
    local wait_pid=${4:-$pid} window
    window=$(program_windows "$pid" | head -n1)
    if [ -z "$window" ]; then
        if is_running "$pid"; then
            fail "$what has a window to press $key in"
        else
            fail "$what has a window to press $key in (it has ended)"
        fi
        end_processes "$wait_pid"
        return
    fi
    # GTK takes no key events sent to a window, only typed ones, which go where the focus is.
    if ! timeout "$EXIT_TIMEOUT" xdotool windowfocus --sync "$window"; then
        fail "$what takes the keyboard focus"
        end_processes "$wait_pid"
        return
    fi
    xdotool key "$key"
    if ! wait_for_exit "$wait_pid"; then
        fail "$what ends after $key within $EXIT_TIMEOUT s (it is still running)"
        end_processes "$wait_pid"
        return
    fi
    check_equal "$what ends after $key with exit code" 0 "$exit_code"
}

# type_in WINDOW KEY...: gives the window the keyboard focus and types the keys, one by one.
type_in() {
    local window=$1
    shift
    timeout "$EXIT_TIMEOUT" xdotool windowfocus --sync "$window" || return 1
    xdotool key --delay 100 "$@"
}

# Mapped windows of the process, whatever their titles.
shown_windows_of() { xdotool search --onlyvisible --pid "$1" 2>/dev/null; }

# expect_page_back_after_its_process_dies PROGRAM_PID WINDOW: kills the process that runs the
# program's pages and checks that a new one starts and the window's page is painted again. The
# window is moved off the screen and back once the page's process has been replaced, so that
# what the marker point shows then is painted afresh rather than left over from before.
expect_page_back_after_its_process_dies() {
    local program=$1 window=$2 killed colour X Y
    killed=$(web_process_of "$program") || {
        fail "the copy runs its page in a process named $WEB_PROCESS_NAME"
        return 1
    }
    note "killing the page's process $killed"
    kill -KILL "$killed"
    runs_new_web_process() {
        local current
        current=$(web_process_of "$program") && [ "$current" != "$killed" ]
    }
    check "a new page process starts" poll_until "$START_TIMEOUT" runs_new_web_process
    check "the copy is still running" is_running "$program"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    move_off_screen "$window"
    colour=$(marker_point_colour)
    if [ "$colour" = "$MARKER_COLOUR" ]; then
        fail "moving the window off the screen uncovers the marker point (it still shows $colour)"
        return 1
    fi
    xdotool windowmove --sync "$window" "$X" "$Y"
    check_marker "the page is painted again"
}

# Moves a window past the right edge of the screen, so that the marker point shows what lies behind.
move_off_screen() {
    local width
    read -r width _ < <(xdotool getdisplaygeometry)
    xdotool windowmove --sync "$1" "$width" 0
}

if [ -z "${DISPLAY:-}" ] || ! "$SCREEN_PIXEL" 0 0 >/dev/null; then
    abort "an X server answers on DISPLAY='${DISPLAY:-}'"
fi
note "X server $DISPLAY, session bus ${DBUS_SESSION_BUS_ADDRESS:-(none)}"

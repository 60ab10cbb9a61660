# Sourced by the benchmark scripts: gives them a scratch directory, a log and an X display with a
# session bus. With DISPLAY set it uses that display (and the session bus, starting a private one
# if there is none); without it, it starts a private Xvfb (1280x1024x24) and session bus.
# Everything it starts or makes is gone when the script exits.

bench_xvfb_pid=
bench_dbus_pid=

bench_stop_display() {
    if [[ -n $bench_dbus_pid ]]; then
        kill "$bench_dbus_pid" 2>/dev/null || true
    fi
    if [[ -n $bench_xvfb_pid ]]; then
        kill "$bench_xvfb_pid" 2>/dev/null || true
        wait "$bench_xvfb_pid" 2>/dev/null || true
    fi
}

bench_start_xvfb() {
    # -displayfd picks a free display number and reports it once the server accepts clients.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work_dir/display" 2>>"$log" &
    bench_xvfb_pid=$!
    for _ in $(seq 100); do
        if [[ -s $work_dir/display ]]; then
            DISPLAY=":$(head -n 1 "$work_dir/display")"
            export DISPLAY
            return
        fi
        if ! kill -0 "$bench_xvfb_pid" 2>/dev/null; then
            break
        fi
        sleep 0.1
    done
    echo "Xvfb did not start" >&2
    cat "$log" >&2
    exit 1
}

bench_start_session_bus() {
    local reply
    reply=$(dbus-daemon --session --fork --print-address=1 --print-pid=1)
    bench_dbus_pid=$(sed -n 2p <<<"$reply")
    DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$reply")
    export DBUS_SESSION_BUS_ADDRESS
}

bench_ensure_display() {
    if [[ -z ${DISPLAY:-} ]]; then
        bench_start_xvfb
        bench_start_session_bus
    elif [[ -z ${DBUS_SESSION_BUS_ADDRESS:-} ]]; then
        bench_start_session_bus
    fi
}

# Prints "median min max" of the numbers given as arguments.
bench_summarise() {
    printf '%s\n' "$@" | sort -g | awk '
        { value[NR] = $1 }
        END {
            middle = int((NR + 1) / 2)
            median = (NR % 2) ? value[middle] : (value[middle] + value[middle + 1]) / 2
            printf "%.1f %.1f %.1f\n", median, value[1], value[NR]
        }'
}

# Sets work_dir and log, and makes sure of the display and bus. Both programs measured alike run
# with NO_AT_BRIDGE=1: without it the toolkit looks for an accessibility bus at start-up. Without
# a runtime folder (a shell outside a desktop session) the program would run without the
# engine's sandbox, so the benchmark gives it a private one, as a session does.
bench_begin() {
    export NO_AT_BRIDGE=1
    work_dir=$(mktemp -d)
    log=$work_dir/log
    trap 'bench_stop_display; rm -rf "$work_dir"' EXIT
    if [[ -z ${XDG_RUNTIME_DIR:-} ]]; then
        mkdir -m 700 "$work_dir/runtime"
        export XDG_RUNTIME_DIR=$work_dir/runtime
    fi
    bench_ensure_display
}

# Stops the script unless every path given is an executable: the tools are built beforehand.
bench_require_executables() {
    local tool
    for tool in "$@"; do
        if [[ ! -x $tool ]]; then
            echo "missing executable $tool (build it first)" >&2
            exit 1
        fi
    done
}

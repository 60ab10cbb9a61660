#!/usr/bin/env bash
# The process that runs the pages lives in namespaces of its own (no shared process list, no
# network), under the engine's sandbox. Where the sandbox cannot start, the program still shows
# its page and says so once on standard error: with no session bus, for the bus proxy the
# sandbox needs (which, left to try, writes a file at the root of the file system when run as
# root); with no runtime folder, where the sandbox would keep its records in the cache folder,
# on disk; and, run as root, with a private mount namespace standing a failing sandbox launcher in
# for the real one, as where user namespaces are not allowed.
source "$(dirname "$0")/lib.sh"

readonly SANDBOX_LAUNCHER=/usr/bin/bwrap

namespace_of() { readlink "/proc/$1/ns/$2"; }

start_copy "$PROGRAM"
program=$copy_pid
expect_window_shown "the copy" || finish
web_process=$(web_process_of "$program") ||
    abort "the copy runs its pages in a process named $WEB_PROCESS_NAME"
for kind in pid net uts; do
    check "the page process has a $kind namespace of its own" \
        test "$(namespace_of "$web_process" "$kind")" != "$(namespace_of "$program" "$kind")"
done
launcher_above_web_process() {
    local parent
    parent=$(cut -d' ' -f4 "/proc/$web_process/stat") && [ "$(cat "/proc/$parent/comm")" = bwrap ]
}
check "the page process is started by $SANDBOX_LAUNCHER" launcher_above_web_process
check "the copy says nothing about its sandbox" \
    test "$(grep -c sandbox "$copy_log")" -eq 0
close_with_key "the copy" Escape

readonly SANDBOX_MARK=/.flatpak-info
if [ -e "$SANDBOX_MARK" ]; then
    abort "no $SANDBOX_MARK before the copy without a session bus (one is there already)"
fi
note "no session bus"
start_copy env DBUS_SESSION_BUS_ADDRESS="$NO_SESSION_BUS" "$PROGRAM"
expect_window_shown "the copy without a session bus" || finish
check_equal "lines of its output that say the sandbox cannot start" 1 \
    "$(grep -c "sandbox cannot start" "$copy_log")"
check "no $SANDBOX_MARK has been written" test ! -e "$SANDBOX_MARK"
close_with_key "the copy without a session bus" Escape

note "no runtime folder"
fresh_cache="$WORK_DIR/cache"
mkdir -p "$fresh_cache"
start_copy env -u XDG_RUNTIME_DIR XDG_CACHE_HOME="$fresh_cache" "$PROGRAM"
expect_window_shown "the copy without a runtime folder" || finish
check_equal "lines of its output that say the sandbox cannot start" 1 \
    "$(grep -c "sandbox cannot start" "$copy_log")"
close_with_key "the copy without a runtime folder" Escape
check_equal "what it left in its cache folder" "" "$(cd "$fresh_cache" && find . -mindepth 1)"

if [ "$(id -u)" -ne 0 ]; then
    echo "skipped the rest: only root can stand a failing launcher in for $SANDBOX_LAUNCHER"
    finish
fi

note "$SANDBOX_LAUNCHER refused, as where user namespaces are not allowed"
failing_launcher="$WORK_DIR/failing-launcher"
printf '#!/bin/sh\necho "setting up uid map: Permission denied" >&2\nexit 1\n' >"$failing_launcher"
chmod +x "$failing_launcher"
start_copy unshare --mount --propagation private sh -c \
    'mount --bind "$1" "$2" && exec "$3"' sh "$failing_launcher" "$SANDBOX_LAUNCHER" "$PROGRAM"
program=$copy_pid
expect_window_shown "the copy without a sandbox" || finish
page_process_runs() { web_process_of "$program" >/dev/null; }
check "its page process runs" page_process_runs
check_equal "lines of its output that say the sandbox cannot start" 1 \
    "$(grep -c "sandbox cannot start" "$copy_log")"
close_with_key "the copy without a sandbox" Escape

finish

#!/usr/bin/env bash
# A package upgrade renames a new file over the program's while a copy runs. The running copy
# goes on as before: its page comes back when its page process dies, a run started from the
# keyboard completes and opens the completion window, and the page's X closes it.
source "$(dirname "$0")/lib.sh"

readonly RUN_TIMEOUT=30 # the run itself takes nine seconds

installed="$WORK_DIR/bin/quillbright"
mkdir -p "$(dirname "$installed")"
cp "$PROGRAM" "$installed"
start_copy "$installed"
program=$copy_pid
expect_window_shown "the copy" || finish
main_window=$window_id

cp "$PROGRAM" "$installed.new"
mv "$installed.new" "$installed"
own_file_replaced() { [[ "$(readlink "/proc/$program/exe")" == *" (deleted)" ]]; }
check "the copy's own file has been replaced" own_file_replaced

expect_page_back_after_its_process_dies "$program" "$main_window"

note "Tab, Tab, Return: Start Optimization"
type_in "$main_window" Tab Tab Return
completion_window=""
completion_window_shown() {
    completion_window=$(shown_windows_of "$program" | grep -vx "$main_window" | head -n1)
    [ -n "$completion_window" ]
}
check "the run completes and opens the completion window" \
    poll_until "$RUN_TIMEOUT" completion_window_shown
[ -n "$completion_window" ] && type_in "$completion_window" Escape
completion_window_closed() { ! shown_windows_of "$program" | grep -qvx "$main_window"; }
check "Escape closes the completion window" poll_until "$EXIT_TIMEOUT" completion_window_closed

note "Tab, Return: the page's X"
type_in "$main_window" Tab Return
if wait_for_exit "$program"; then
    check_equal "the copy ends after its X with exit code" 0 "$exit_code"
else
    fail "the copy ends after its X within $EXIT_TIMEOUT s (it is still running)"
fi

finish

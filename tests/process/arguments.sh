#!/usr/bin/env bash
# The program reads no command line: with any arguments a copy starts as usual, and a second
# copy given arguments is still turned away.
source "$(dirname "$0")/lib.sh"

# Each line is one command line. Options that GTK or GLib would act on are among them, since
# the program must not hand its arguments to either.
argument_lists=(
    "--help"
    "--display=:99"
    "/RestartByRestartManager:0000"
    "--version -v --no-such-option"
    "--gapplication-service"
    "--g-fatal-warnings --gtk-module=no-such-module"
    "/nonexistent/file.txt"
)

for line in "${argument_lists[@]}"; do
    read -r -a arguments <<<"$line"
    note "arguments: $line"
    start_copy "$PROGRAM" "${arguments[@]}"
    first=$copy_pid
    if ! expect_window_shown "a copy started with $line"; then
        end_processes "$first"
        continue
    fi
    start_copy "$PROGRAM" "${arguments[@]}"
    expect_refused "a second copy started with $line"
    close_with_key "the first copy" Escape "$first"
done

finish

#!/usr/bin/env bash
# Each key that closes the window ends the program with exit code 0.
source "$(dirname "$0")/lib.sh"

close_keys=(Escape Return KP_Enter)

for key in "${close_keys[@]}"; do
    start_copy "$PROGRAM"
    expect_window_shown "a copy to close with $key" || finish
    close_with_key "that copy" "$key"
done

finish

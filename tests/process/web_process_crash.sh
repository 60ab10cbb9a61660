#!/usr/bin/env bash
# When the process that runs the page dies, the window loads its page again and goes on working.
source "$(dirname "$0")/lib.sh"

start_copy "$PROGRAM"
program=$copy_pid
expect_window_shown "the copy" || finish
expect_page_back_after_its_process_dies "$program" "$window_id"
close_with_key "the copy" Escape

finish
